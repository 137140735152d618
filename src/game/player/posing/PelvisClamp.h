/*
 * Declares a component that keeps the hips within a margin of a sampled pose, for as long as its
 * clamp flag is set.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "packages/motion/MotionAnimator.h"

namespace Ik {
class AimSolver;
}

/// Limits how far the animation may move the pelvis from a reference pose.
class PelvisClamp : public Engine::Component, public Motion::IMotionExtension {
public:
    Engine::Ref<Engine::AnimationClip> poseClip;
    float maxPelvisMotion = 0.1f;  ///< Local units.
    float ClampSpeed = 5.0f;
    float maxPelvisRotation = 0.1f;  ///< Degrees.
    float ClampRotationSpeed = 5.0f;
    Engine::Ref<Ik::AimSolver> aimIK;

    // Call it after `WhenStarted` has found the animator, and with `poseClip` set; each call
    // samples the reference anew.
    void StartClamp();
    void StopClamp();
    bool IsExtensionEnabled() const override { return isClamp; }
    void PostUpdate() override;

    void WhenStarted() override;

private:
    Engine::Ref<Engine::Animator> animator;
    // Centre of the allowed range, in the hips' parent space.
    Engine::Vec3 posStartClamp;
    Engine::Vec3 rotation;
    bool isClamp = false;
};
