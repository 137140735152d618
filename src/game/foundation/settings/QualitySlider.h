#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::GlobalComponent::Quality {

/// Sets the camera's far clip from the slider on or below its object.
class QualitySlider : public Engine::Component {
public:
    bool ApplyNow = false;

    void ChangeValue(float value);
    void UpdateSlider();

    void WhenAwake() override;
    void WhenEnabled() override;

private:
    Engine::Ref<Engine::Gui::Slider> slider;
    bool updateOnEnable = false;  ///< The change comes from the stored value, not from the player.
};

}  // namespace Game::GlobalComponent::Quality
