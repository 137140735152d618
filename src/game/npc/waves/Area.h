#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::NPCsWave {

/// The zone of a wave. It reports when the player leaves it, strays too far and comes back.
class Area : public Engine::Component {
protected:
    Engine::Ref<Engine::Collider> coll;
    Engine::Ref<Engine::SceneObject> playerTransform;
    bool beyond = false;
};

}  // namespace Game::NPCsWave
