#pragma once

#include "engine/core/Component.h"

namespace Game::Traffic {

/// The traffic density slider of the settings.
class TrafficSlider : public Engine::Component {
public:
    static inline Engine::Ref<Engine::Gui::Slider> DensitySlider;
    static inline bool updateOnStart = false;

    static void UpdteValue();
    void ChangeDensity(float value);

    void WhenAwake() override;
    void WhenStarted() override;
};

}  // namespace Game::Traffic
