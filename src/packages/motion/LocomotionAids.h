#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "packages/motion/Forward.h"
#include "packages/motion/UserTags.h"

// Small helpers of a character's locomotion logic. All but the decoupler are held by value.

namespace Motion {

/// Keeps the favour tag "Walk" or "Run" in step with the goal speed; neither is set at rest or in a sprint.
class SpeedTagController {
public:
    SpeedTagController() = default;
    SpeedTagController(Engine::Ref<MotionAnimator> animator, Engine::Ref<TrajectoryGenerator> generator)
        : animator(animator), generator(generator) {}

    void BeginSprint() { sprinting = true; }
    void StopSprint(bool canRun);
    /// Once a frame.
    void Update();

private:
    Engine::Ref<MotionAnimator> animator;
    Engine::Ref<TrajectoryGenerator> generator;
    bool sprinting = false;
    bool mayRun = true;
};

/// The switch and fading weight of stride warping. The animator always matches its pace to the ground, so they are
/// only remembered.
class StrideWarper {
public:
    bool IsEnabled() const { return enabled; }
    float Weight() const;

    void Enable(float fadeSeconds = 0) { Switch(true, fadeSeconds); }
    void Disable(float fadeSeconds = 0) { Switch(false, fadeSeconds); }

private:
    void Switch(bool on, float fadeSeconds);

    bool enabled = true;
    float weightAtSwitch = 1;
    float switchTime = 0;
    float fadeTime = 0;
};

/// Answers whether an animator's present pose carries a user tag.
class UserTagReader {
public:
    void Initialize(Engine::Ref<MotionAnimator> source) { animator = source; }
    bool IsInitialized() const { return static_cast<bool>(animator); }
    bool Has(UserTags tag) const;

private:
    Engine::Ref<MotionAnimator> animator;
};

/// For a character that is moved by its trajectory rather than by its clips.
class AnimationDecoupler : public Engine::Component {
public:
    float RootMotionShare = 0;  ///< Of the move while the stick is held; released, the clips move it alone.
    float FallSpeed = 9.81f;    ///< Metres per second.

    /// Mixes one frame of `wanted` motion with that of the motion animator below, both in world space.
    Engine::RootMotion BlendWithRootMotion(const Engine::RootMotion& wanted, bool hasMovementInput) const;
    /// The vertical move of one frame in the air.
    float GravityMoveDelta(float deltaTime) const { return -FallSpeed * deltaTime; }
};

}  // namespace Motion
