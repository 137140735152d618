/*
 * Keeps a bar's target apart from its shown position, so that SetValue can be called once and
 * EachFrame does the rest.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// A named bar that creeps towards its value.
class StatView : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> m_Icon;
    Engine::Ref<Engine::Gui::Label> m_StatName;
    Engine::Ref<Engine::Gui::Slider> m_Slider;
    // The share of the remaining gap covered per second, not units per second.
    float m_SliderFillSpeed = 2.0f;

    void SetIcon(Engine::Ref<Engine::Sprite> sprite);
    void SetName(const std::string& text);
    void SetSlider(float min, float max);
    void SetValue(float value) { sliderValue = value; }

    void EachFrame() override;

private:
    float sliderValue = 0.0f;
};
