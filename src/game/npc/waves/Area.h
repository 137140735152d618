#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::NPCsWave {

/// The zone of a wave. It reports when the player leaves it, strays too far and comes back.
class Area : public Engine::Component {
public:
    void WhenStarted() override;
    void EachFrame() override;
    /// A run that ended outside the zone must not fail the next one.
    void WhenDisabled() override { beyond = false; }
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override { NotePresence(other, true); }
    void WhenTriggerExits(Engine::Ref<Engine::Collider> other) override { NotePresence(other, false); }

private:
    void NotePresence(Engine::Ref<Engine::Collider> other, bool present);

    Engine::Ref<Engine::Collider> coll;
    Engine::Ref<Engine::SceneObject> playerTransform;
    bool beyond = false;
};

}  // namespace Game::NPCsWave
