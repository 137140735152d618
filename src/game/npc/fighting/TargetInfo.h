#pragma once

#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {

/// A grudge.
struct TargetInfo {
    /// A grudge without a reason lasts until its target is gone.
    enum class ReasonTarget { NoReason, Personal, Relation, Star };

    Engine::Ref<Character::CharacterController::HitEntity> target;
    ReasonTarget reason = ReasonTarget::NoReason;
    float enemyValue = 0.0f;  ///< Starts negative; Personal and Star grudges count up and lapse at 0.
};

}  // namespace Game::Enemy
