#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Game::GlobalComponent {

/// Fogs the view while the camera is under water.
class UnderwaterEffect : public Engine::Component {
public:
    static constexpr float NoWater = -1000.0f;

    Engine::Color FogColor;
    float FogStartDistance = 0.0f;  ///< Metres.
    float depth = NoWater;          ///< Height of the surface, kept up by the hero's sensor.

    static Engine::Ref<UnderwaterEffect> Instance();

    void WhenAwake() override;
    void EachFrame() override;
    void WhenDisabled() override { TurnOff(); }

private:
    struct Fog {
        bool On = false;
        float Start = 0.0f;
        float End = 0.0f;
    };

    void TurnOn();
    void TurnOff();

    static inline Engine::Ref<UnderwaterEffect> instance;
    Engine::Color noramalColor;
    Fog fogAbove;  ///< Put back after a dive.
    Engine::Ref<Engine::Camera> gameCamera;
    bool effectEnabled = false;
};

}  // namespace Game::GlobalComponent
