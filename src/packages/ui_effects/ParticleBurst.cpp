/*
 * Play adds particles, EachFrame ages them and reports those that have arrived, and Build derives
 * position, size and tint from the age alone, so no motion is stored.
 */
#include "packages/ui_effects/ParticleBurst.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace UiEffects {

using namespace Engine;

void ParticleBurst::Play() {
    static RandomStream random;
    for (int i = 0; i < Count; ++i) {
        // Appends to a burst that is still running. With the defaults, the particle at i = 3
        // departs at 0.47 s and is removed at 1.02 s.
        particles.push_back({random.InUnitCircle() * Spread, ScatterTime + Stagger * static_cast<float>(i)});
    }
}

void ParticleBurst::EachFrame() {
    for (Particle& particle : particles) particle.Age += Time::UnscaledDelta();
    const size_t arrivals =
        std::erase_if(particles, [this](const Particle& each) { return each.Age >= each.Departure + FlightTime; });
    const Ref<Attractor> target = Target;
    // The particles are already removed, so a listener may call Play. The target is tested again
    // each time because a listener may destroy it.
    for (size_t i = 0; i < arrivals && target; ++i) target->Arrived.Raise();
}

void ParticleBurst::Build(Gui::Shape& shape) const {
    constexpr float SizeOnArrival = 0.6f;
    for (const Particle& particle : particles) {
        // Fast at first: halfway through the scatter time it is 0.75, whereas flight starts slowly
        // and is 0.25 at its half.
        const float scatter = 1 - Math::Square(1 - Math::InverseLerp(0, ScatterTime, particle.Age));
        const float flight = Math::Square(Math::InverseLerp(0, FlightTime, particle.Age - particle.Departure));
        Vec2 position = particle.Scattered * scatter;
        Color tint = Tint;
        if (Target) {
            // Converted anew at each build, so the particles follow an attractor that moves.
            position = Vec2::Lerp(position, Object().PointToLocal(Target->Object().Position()).XY(), flight);
        } else {
            tint.a *= 1 - flight;
        }
        const float size = Size * scatter * Math::Lerp(1, SizeOnArrival, flight);
        shape.push_back(Gui::Quad::OfSprite(Gui::RectAround(position, {size, size}), Sprite, tint));
    }
}

}  // namespace UiEffects
