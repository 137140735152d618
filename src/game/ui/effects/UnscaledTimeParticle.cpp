/*
 * Steps the emitter by hand with unscaled time when the time scale is almost zero.
 */
#include "game/ui/effects/UnscaledTimeParticle.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"

using namespace Engine;

void UnscaledTimeParticle::WhenEnabled() {
    m_ParticleSystem = GetComponent<ParticleEmitter>();
}

void UnscaledTimeParticle::EachFrame() {
    constexpr float PausedBelow = 0.01f;
    // A threshold rather than 0 also covers a nearly stopped game, such as a scale of 0.005.
    if (Time::Scale() < PausedBelow) m_ParticleSystem->Simulate(Time::UnscaledDelta());
}
