/*
 * Moves the shown weight towards the wanted one at 8 per second, so a full fade takes 1/8 second.
 */
#include "packages/motion/MaskedLayer.h"

#include "engine/animation/Animator.h"

namespace Motion {

using namespace Engine;

namespace {

constexpr float WeightRate = 8;  // Per second.

}  // namespace

void MaskedLayer::Advance(float seconds, Animator& output) {
    shownWeight = Math::MoveTowards(shownWeight, Weight, WeightRate * seconds);
    std::vector<ClipEvent> events;
    Head.Advance(seconds, events);
    // Tests the wanted weight, so events stop at once while the pose still eases out.
    if (Weight <= 0) return;
    for (const ClipEvent& event : events) output.Send(event);
}

void MaskedLayer::Mix(Rig& rig, RigPose& pose) {
    Head.Mix(rig, pose, Math::SmoothStep(0, 1, shownWeight), Mask);
}

}  // namespace Motion
