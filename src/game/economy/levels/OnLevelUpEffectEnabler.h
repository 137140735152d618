#pragma once

#include "engine/core/Component.h"

namespace Game::Character {

/// Shows the level-up effect on a hero who is on foot.
class OnLevelUpEffectEnabler : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Effect;

    void Activate();

    void WhenAwake() override;
    void WhenDestroyed() override;
};

}  // namespace Game::Character
