/*
 * Gathers in one component the references and ability flags that PlayerSetuper reads, so that it
 * need not search the template for them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/camera/modes/Type.h"
#include "game/controls/ControlsType.h"

namespace Game::Character {
class PlayerInitializer;
}

namespace Game::Character::CharacterController {
class AnimationController;
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {
class WeaponController;
}

/// Lists the parts and abilities of a player template.
class PlayerSetuperHelper : public Engine::Component {
public:
    // The object of this script is what the camera, the map and the markers follow.
    Engine::Ref<Game::Character::CharacterController::Player> PlayerScript;
    Engine::Ref<Game::Weapons::WeaponController> WeaponController;
    Engine::Ref<Game::Character::CharacterController::AnimationController> AnimationController;
    Engine::Ref<Game::Character::PlayerInitializer> Initializer;
    Game::Character::Modes::Type CameraModeType{};
    std::string CollisionConfigName = "Default";
    // Decides whether the rope buttons are shown.
    bool Rope = false;
    // Decides whether the flight inputs are shown.
    bool SuperFly = false;
    bool SuperKick = false;
    // Left empty, it means a player who does not transform and so keeps the exit buttons.
    std::vector<Game::GlobalComponent::ControlsType> TransformationControlsPanels;
};
