#pragma once

namespace Game::Character::CharacterController {

/// What a gun can do this frame.
enum class RangedAttackState { None = -1, Idle, Shoot, Recharge, ShootInFriendly };

}  // namespace Game::Character::CharacterController
