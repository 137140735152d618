#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "packages/ui_effects/Attractor.h"

namespace UiEffects {

/// Sprites that scatter from a place on a canvas and then fly to an attractor, on real time: coins into the purse.
class ParticleBurst : public Engine::Gui::Graphic {
public:
    Engine::Ref<Engine::Sprite> Sprite;
    Engine::Ref<Attractor> Target;  ///< Without one the particles fade where they are.
    int Count = 14;
    float Size = 56;            ///< Units.
    float Spread = 170;         ///< Units.
    float ScatterTime = 0.35f;  ///< Seconds.
    float FlightTime = 0.55f;   ///< Seconds.
    float Stagger = 0.04f;      ///< Seconds between two departures.

    void Play();
    void Stop() { particles.clear(); }
    bool IsPlaying() const { return !particles.empty(); }

    void EachFrame() override;
    void Build(Engine::Gui::Shape& shape) const override;

private:
    struct Particle {
        Engine::Vec2 Scattered;
        float Departure = 0;
        float Age = 0;
    };

    std::vector<Particle> particles;
};

}  // namespace UiEffects
