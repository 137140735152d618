#pragma once

#include "engine/core/Component.h"

namespace Game::Character::CharacterController {
class AnimationController;
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

class SurfaceSensor;

/// Sets up the parts of a player body in the order that they depend on. Parts left unset are looked up.
class PlayerInitializer : public Engine::Component {
public:
    Engine::Ref<CharacterController::AnimationController> PlayerAm;
    Engine::Ref<Game::Weapons::WeaponController> PlayerWc;
    Engine::Ref<CharacterController::Player> PlayerStatus;
    Engine::Ref<SurfaceSensor> WaterSensor;

    void Initialaize();
};

}  // namespace Game::Character
