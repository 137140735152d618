#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::GlobalComponent::Quality {

/// A slider over the graphics levels.
class QualitySlider : public Engine::Component {
public:
    bool ApplyNow = false;

    void ChangeValue(float value);
    void UpdateSlider();

private:
    Engine::Ref<Engine::Gui::Slider> slider;
    bool updateOnEnable = false;  ///< The change comes from the stored value, not from the player.
};

}  // namespace Game::GlobalComponent::Quality
