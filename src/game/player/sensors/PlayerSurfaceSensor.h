#pragma once

#include "engine/core/Ref.h"
#include "game/player/sensors/SurfaceSensor.h"

namespace Game::Character::CharacterController {
class Player;
}

namespace Game::GlobalComponent {
class UnderwaterEffect;
}

namespace Game::Character {

/// The player's surface sensor, which also drives the underwater look.
class PlayerSurfaceSensor : public SurfaceSensor {
public:
    Engine::Ref<CharacterController::Player> player;
    Engine::Ref<Game::GlobalComponent::UnderwaterEffect> underwaterEffect;

    void WhenAwake() override;
    void EachStep() override;
};

}  // namespace Game::Character
