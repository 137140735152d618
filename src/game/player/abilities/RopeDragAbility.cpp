/*
 * Works out the yank that a rope gives a body: Push turns the direction and length of the rope
 * into a single change of velocity.
 */
#include "game/player/abilities/RopeDragAbility.h"

#include "engine/physics/RayHit.h"
#include "engine/physics/RigidBody.h"

using namespace Engine;

namespace Code::Game::Character::CharacterController::Abilities {
namespace {

constexpr float SlackPerSqrMetre = 0.01f;
constexpr float SlackLength = 1.0f;  ///< Metres within which the rope does not pull.

}  // namespace

void RopeDragAbility::Push(Ref<RigidBody> body, float directionMultiplier, float upMultiplier, Vec3 offset,
                           const RayHit& hit, Ref<RigidBody> source) {
    const Vec3 direction = -TargetDirection(hit, source) * directionMultiplier + Vec3::Up * upMultiplier;
    // ForceScale goes negative on very short and very long ropes; the clamp makes that no pull at
    // all instead of a shove the other way.
    const float strength = std::max(0.0f, ForceScale(TargetDistance(hit, source)));
    body->SetVelocity(Vec3::Zero);
    body->AddForceAtPosition(direction * strength, body->Position() + offset, ForceMode::VelocityChange);
}

Vec3 RopeDragAbility::MovingTargetOffset(const RayHit& hit) {
    return hit.Point - (hit.Body ? hit.Body->Position() : hit.Object->Position());
}

Vec3 RopeDragAbility::TargetDirection(const RayHit& hit, Ref<RigidBody> source) {
    return (hit.Point - source->Position()).Normalized();
}

float RopeDragAbility::TargetDistance(const RayHit& hit, Ref<RigidBody> source) {
    return Vec3::Distance(hit.Point, source->Position());
}

// The curve rises and falls again: 10 m gives 10 - 1 - 1 = 8, 50 m gives the most with 50 - 25 - 1
// = 24, and 90 m is back at 8.
float RopeDragAbility::ForceScale(float distance) {
    return distance - SlackPerSqrMetre * distance * distance - SlackLength;
}

}  // namespace Code::Game::Character::CharacterController::Abilities
