/*
 * Holds the event to play and the animator that Init found to play it on.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "game/player/animation/BaseAnimationController.h"

namespace Motion {
class EventDefinition;
class MotionAnimator;
}  // namespace Motion

namespace Kr::Scripts {

/// Plays a motion event with the whole body.
class KinexEventPlay : public BaseAnimationController<KinexEventPlay> {
public:
    Engine::Ref<Motion::EventDefinition> attackEvent;

    void Init(Engine::Ref<Engine::SceneObject> character) override;
    void Play() override;
    // Play takes no layer weight and no subscription, so there is nothing to give back; an event
    // once begun is left to the animator.
    void Stop() override {}
    void SetVector2(Engine::Vec2) override {}

private:
    void CloneData(KinexEventPlay& clone) const override;

    // Null until Init and left out of CloneData, since it belongs to one character.
    Engine::Ref<Motion::MotionAnimator> animator;
};

}  // namespace Kr::Scripts
