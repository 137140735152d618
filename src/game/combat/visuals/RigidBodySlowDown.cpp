/*
 * Applies two limits per frame: the body takes over MainRigidbody's velocity when the two differ
 * by more than MaxSpeed, and it is pulled back when it strays too far from its parent.
 */
#include "game/combat/visuals/RigidBodySlowDown.h"

#include "engine/physics/RigidBody.h"

using namespace Engine;

namespace {

constexpr float LongestStretch = 1.5f;  ///< Times the distance at the start.

}  // namespace

void RigidBodySlowDown::WhenStarted() {
    ownBody = GetComponent<RigidBody>();
    parent = Object().Parent();
    if (parent) StartDistanceToParant = Vec3::Distance(Object().Position(), parent->Position());
}

void RigidBodySlowDown::EachFrame() {
    if (ownBody && MainRigidbody && (MainRigidbody->Velocity() - ownBody->Velocity()).Length() > MaxSpeed) {
        ownBody->SetVelocity(MainRigidbody->Velocity());
    }
    if (!parent) return;

    const Vec3 offset = Object().Position() - parent->Position();
    distanceToParrant = offset.Length();
    if (distanceToParrant <= StartDistanceToParant * LongestStretch) return;
    if (ownBody) ownBody->Sleep();
    // With a start distance of 2, anything up to 3 is left alone; at 3.5 the body returns to 2
    // along its present direction.
    Object().SetPosition(parent->Position() + offset.Normalized() * StartDistanceToParant);
    if (ownBody) ownBody->WakeUp();
}
