#pragma once

#include "game/economy/abilities/GameItemAbility.h"

class SceneObject;

namespace Game::Items {

/// Flight, or one of the protections in flight.
class GameItemFly : public GameItemAbility {
public:
    Engine::Ref<SceneObject> FlyButton;
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;

    void Enable() override;
    void Disable() override;
};

}  // namespace Game::Items
