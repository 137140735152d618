/*
 * Moves the target from either the fixed step or the frame, never both.
 */
#include "game/foundation/scene_tools/TransformMover.h"

#include "engine/core/Time.h"

using namespace Engine;

void TransformMover::EachStep() {
    if (MoveInFixedUpdate) Move();
}

void TransformMover::EachFrame() {
    if (!MoveInFixedUpdate) Move();
}

void TransformMover::Move() {
    Target->Translate(Speed * Time::Delta());
    // A zero rotation has no axis to turn about.
    if (const Vec3 axis = Rotation.Normalized(); axis != Vec3::Zero)
        Target->Rotate(axis, Rotation.Length() * Time::Delta());
}
