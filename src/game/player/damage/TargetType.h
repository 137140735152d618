#pragma once

namespace Game::Character::CharacterController {

/// The kind of thing under the crosshair.
enum class TargetType { Enemy, Default, UseObject, None };

}  // namespace Game::Character::CharacterController
