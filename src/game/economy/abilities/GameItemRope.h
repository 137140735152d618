#pragma once

#include "engine/Forward.h"
#include "game/economy/abilities/GameItemAbility.h"

namespace Game::Items {

/// The rope, on foot or in flight.
class GameItemRope : public GameItemAbility {
public:
    Engine::Ref<Engine::SceneObject> ShotRopeButton;
    bool UseInFly = false;

    void Enable() override;
    void Disable() override;
};

}  // namespace Game::Items
