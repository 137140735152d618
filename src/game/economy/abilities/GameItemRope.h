#pragma once

#include "game/economy/abilities/GameItemAbility.h"

class SceneObject;

namespace Game::Items {

/// The rope, on foot or in flight.
class GameItemRope : public GameItemAbility {
public:
    Engine::Ref<SceneObject> ShotRopeButton;
    bool UseInFly = false;

    void Enable() override;
    void Disable() override;
};

}  // namespace Game::Items
