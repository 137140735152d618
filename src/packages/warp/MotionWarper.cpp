/*
 * Moves an object onto a goal pose over a set time. `Interact` gets the goal from the target's
 * guide and starts the clock, `AfterFrame` closes part of the remaining gap on each call until the
 * time is up, and `End` raises the event. Both bring the goal up to date through `FollowParent`.
 */
#include "packages/warp/MotionWarper.h"

#include "engine/core/Time.h"

namespace Warp {

using namespace Engine;

bool MotionWarper::Interact(Ref<SceneObject> target) {
    const Ref<IWarpTarget> guide = target ? target->GetComponent<IWarpTarget>() : nullptr;
    if (!guide) return false;
    const WarpResult result = guide->Interact(Object());
    if (!result.Success) return false;

    const WarpAsset defaults;
    const WarpAsset& asset = result.Asset ? *result.Asset : defaults;
    duration = asset.Duration;
    matchRotation = asset.MatchRotation;
    goal = result.Point;
    // Makes `FollowParent` store the new goal in the parent's frame. With the old carrier kept, it
    // would overwrite the goal with the previous warp's.
    carrier = nullptr;
    elapsed = 0;
    warping = true;
    FollowParent();
    return true;
}

void MotionWarper::AfterFrame() {
    if (!warping) return;
    FollowParent();

    // With a duration of 0.8, going from 0.4 to 0.6 s eases from 0.5 to 0.84, so the share is 0.34
    // / 0.5, about 0.69.
    const float done = Math::SmoothStep(0, 1, Math::InverseLerp(0, duration, elapsed));
    elapsed += Time::Delta();
    const bool arrives = elapsed >= duration;
    // A share of the way that is left, so that whatever else moves the body meanwhile is made up for.
    const float share = arrives || done >= 1 ? 1 : (Math::SmoothStep(0, 1, elapsed / duration) - done) / (1 - done);

    SceneObject& body = Object();
    body.SetPose(Vec3::Lerp(body.Position(), goal.Position, share),
                 matchRotation ? Quat::Slerp(body.Rotation(), goal.Rotation, share) : body.Rotation());
    if (arrives) End();
}

void MotionWarper::WhenDisabled() {
    if (warping) End();
}

void MotionWarper::FollowParent() {
    const Ref<SceneObject> parent = Object().Parent();
    if (parent && parent == carrier) {
        goal = {parent->PointToWorld(goalInCarrier.Position), parent->Rotation() * goalInCarrier.Rotation};
    } else if (parent) {
        goalInCarrier = {parent->PointToLocal(goal.Position), parent->Rotation().Inverse() * goal.Rotation};
    }
    // Without a parent the goal keeps its last world pose.
    carrier = parent;
}

void MotionWarper::End() {
    warping = false;
    OnWarpEnded.Raise();
}

}  // namespace Warp
