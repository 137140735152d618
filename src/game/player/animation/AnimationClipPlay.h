/*
 * Describes a clip, its layer and, through the base class, its mask, and keeps the animator that
 * Init found for Play and Stop.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "game/player/animation/BaseAnimationController.h"

namespace Motion {
class MotionAnimator;
}

namespace Kr::Scripts {

/// Plays a plain clip on a numbered layer.
class AnimationClipPlay : public BaseAnimationController<AnimationClipPlay> {
public:
    Engine::Ref<Engine::AnimationClip> clip;
    // Init creates the slots missing up to this number.
    int layerID = 2;

    void Init(Engine::Ref<Engine::SceneObject> character) override;
    void Play() override;
    void Stop() override;
    // A single clip has no blend position to steer, so the value is dropped.
    void SetVector2(Engine::Vec2) override {}

private:
    void CloneData(AnimationClipPlay& clone) const override;

    // Null until Init and not copied to clones, which look up the animator of their own character.
    Engine::Ref<Motion::MotionAnimator> animator;
};

}  // namespace Kr::Scripts
