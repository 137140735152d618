#pragma once

#include "engine/Forward.h"
#include "game/economy/abilities/GameItemAbility.h"

namespace Game::Items {

/// Flight, or one of the protections in flight.
class GameItemFly : public GameItemAbility {
public:
    Engine::Ref<Engine::SceneObject> FlyButton;
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;

    void Enable() override;
    void Disable() override;
};

}  // namespace Game::Items
