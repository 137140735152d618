#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Code::Game::Character::CharacterController::Abilities {

/// The physics of a rope pull, shared by everything that can be dragged.
class RopeDragAbility {
public:
    /// Stops the body, then yanks it along the rope at its position plus `offset`.
    static void Push(Engine::Ref<Engine::RigidBody> body, float directionMultiplier, float upMultiplier,
                     Engine::Vec3 offset, const Engine::RayHit& hit, Engine::Ref<Engine::RigidBody> source);
    static Engine::Vec3 MovingTargetOffset(const Engine::RayHit& hit);
    static Engine::Vec3 TargetDirection(const Engine::RayHit& hit, Engine::Ref<Engine::RigidBody> source);
    static float TargetDistance(const Engine::RayHit& hit, Engine::Ref<Engine::RigidBody> source);
    static float ForceScale(float distance);
};

}  // namespace Code::Game::Character::CharacterController::Abilities
