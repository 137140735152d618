/*
 * Sets the end time when an effect starts and stops the effect once game time reaches it.
 */
#include "game/combat/visuals/TimedEffect.h"

#include "engine/core/Time.h"

using namespace Engine;

void TimedEffect::StartEffect() {
    effectIsActive = true;
    // At time 10 with an end at 12 and a duration of 5, stacking gives 17, otherwise 15.
    timeToStop = (StackableDuration && timeToStop != 0 ? timeToStop : Time::Now()) + EffectDuration;
}

void TimedEffect::StopEffect() {
    effectIsActive = false;
    timeToStop = 0;
}

void TimedEffect::CheckAutoStop() {
    if (effectIsActive && EffectDuration != 0 && timeToStop != 0 && Time::Now() >= timeToStop) StopEffect();
}
