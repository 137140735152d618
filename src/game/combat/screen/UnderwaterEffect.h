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
    void TurnOn();
    void TurnOff();

    static inline Engine::Ref<UnderwaterEffect> instance;
    Engine::Color noramalColor;
    Engine::Ref<Engine::Camera> gameCamera;
    bool effectEnabled = false;
};

}  // namespace Game::GlobalComponent
