/*
 * Runs a motion event that brings the character to a contact point. AddContact comes before
 * BeginEvent, with the same manualWarp setting: it either hands the contact to the event for the
 * animator's linear warp, or stores it for a routine that moves the body along warpCurve while the
 * event plays.
 */
#include "game/player/animation/WarpKinexEventDefinition.h"

#include "engine/core/Time.h"
#include "packages/motion/EventDefinition.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/RootMotionApplicator.h"

namespace Kr::Scripts {

using namespace Engine;

void WarpKinexEventDefinition::AddContact(Vec3 pos, Vec3 rotation) {
    if (manualWarp) {
        positionContact = pos;
        rotationContact = rotation;
    } else {
        // The event takes only the yaw; pitch and roll count in manual mode alone.
        eventTrigger->AddContact(pos, rotation.y);
    }
}

void WarpKinexEventDefinition::BeginEvent(Ref<Motion::MotionAnimator> animator) {
    // None keeps the animator's own warp from moving the body while the routine does.
    eventTrigger->MotionWarp = manualWarp ? Motion::WarpType::None : Motion::WarpType::Linear;
    if (manualWarp) {
        animator->StartRoutine(EventExecute(animator));
    } else {
        animator->BeginEvent(eventTrigger);
    }
}

// The animator is taken by value, as a reference could dangle while the routine is suspended.
Routine WarpKinexEventDefinition::EventExecute(Ref<Motion::MotionAnimator> animator) {
    // Root motion would fight the poses set below, so it is off during the event and the old mode
    // is kept for the end.
    const Motion::RootMotionMode mode = std::exchange(animator->RootMotion, Motion::RootMotionMode::Off);
    animator->BeginEvent(eventTrigger);
    const Ref<SceneObject> body = animator->GetComponent<Motion::RootMotionApplicator>()->Root();
    const Ref<SceneObject> parent = body->Parent();
    // Taken once, so that each frame blends from the same start and not from the last result.
    const Pose start{body->Position(), body->Rotation()};

    float time = 0.0f;
    while (!animator->IsEventComplete()) {
        co_await NextFrame();
        time += Time::Delta();
        // With a straight curve from 0 to 1 over 2 seconds, 0.5 seconds gives 0.25: a quarter of
        // the way to the contact, with offsetMotion added in full.
        const float share = warpCurve.Evaluate(time);
        body->SetPose(Vec3::Lerp(start.Position, positionContact, share) + offsetMotion,
                      Quat::Lerp(start.Rotation, Quat::FromEuler(rotationContact), share));
    }
    // Whoever waited for the event may have seated him already, and a seated body takes no root motion.
    if (body->Parent() == parent) animator->RootMotion = mode;
}

}  // namespace Kr::Scripts
