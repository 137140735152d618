/*
 * Eases between blend spaces on one masked layer: the layer's weight fades the whole in and out,
 * while a separate pose fade covers a swap of spaces.
 */
#include "packages/motion/BlendSpaceLayers.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace Motion {

using namespace Engine;

namespace {

constexpr float ChangeFade = 0.12f;  // Seconds; short, since the first shot leaves as the gun comes up.

}  // namespace

void BlendSpaceLayers::SetBlendSpace(Ref<BlendSpace> space, float normalizedTime) {
    layer.Weight = space ? 1 : 0;
    // The head is left playing, so the layer still has a pose while its weight eases to 0.
    if (!space) return;
    if (space != playing) change.Begin(Output()->ShownPose(), ChangeFade);
    playing = space;
    layer.Head.Play(space, position, normalizedTime);
}

void BlendSpaceLayers::SetPosition(Vec2 value) {
    position = value;
    layer.Head.SetPosition(value);
}

void BlendSpaceLayers::AdvancePose() {
    change.Advance(Time::Delta());
    layer.Advance(Time::Delta(), *Output());
}

void BlendSpaceLayers::MixUnderGraph(Rig& rig, RigPose& pose) {
    layer.Mix(rig, pose);
    change.Mix(rig, pose, layer.Mask);
}

}  // namespace Motion
