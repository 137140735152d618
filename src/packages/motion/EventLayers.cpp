/*
 * Plays one event clip at a time on a masked layer, and checks for its end after each advance.
 */
#include "packages/motion/EventLayers.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "packages/motion/MotionAnimator.h"

namespace Motion {

using namespace Engine;

void EventLayers::BeginEvent(Ref<EventDefinition> definition, Ref<BoneMask> mask, float rate) {
    BeginEvent(definition ? definition->EventName : std::string(), mask, rate);
}

void EventLayers::BeginEvent(const std::string& eventName, Ref<BoneMask> mask, float rate) {
    const Ref<MotionAnimator> motion = GetComponent<MotionAnimator>();
    const EventClip* found = motion ? motion->FindEventClip(eventName) : nullptr;
    layer.Head.Play(found ? found->Clip : nullptr);
    layer.Mask = mask;
    layer.Weight = 1;
    playbackRate = rate;
    playing = true;
}

void EventLayers::CancelAll() {
    layer.Weight = 0;
    playing = false;
}

void EventLayers::AdvancePose() {
    // The rate also scales the easing of the weight: at rate 2 the layer is fully in after 1/16
    // second, not 1/8.
    layer.Advance(Time::Delta() * playbackRate, *Output());
    if (playing && (!layer.Head.IsPlaying() || layer.Head.NormalizedTime() > 1)) {
        // Cancelled before the listeners hear of it, so an event that one of them begins is not
        // cancelled here.
        CancelAll();
        OnEventComplete.Raise();
    }
}

}  // namespace Motion
