/*
 * Holds the parts of the bar and the settings of its shake. The curves shape the movement over a
 * timer that runs from 0 to 1, the power scales its size and the speed sets how soon it ends.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Curve.h"

namespace Game::Mission::UI {

/// The boss's health bar, which shakes on a hit.
class BossView : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> m_Icon;
    Engine::Ref<Engine::Gui::Label> m_Label;
    Engine::Ref<Engine::Gui::Slider> m_Slider;
    // The object that the shake moves; its local position is overwritten every frame.
    Engine::Ref<Engine::SceneObject> m_Holder;
    float m_ShakePower = 1.0f;
    // Timer units per second: at 2 the shake lasts half a second.
    float m_ShakeSpeed = 1.0f;
    // Read from 0 up to, but not including, 1.
    Engine::Curve m_OffsetX;
    Engine::Curve m_OffsetY;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetLabel(const std::string& text);
    void SetSliderValue(float value);

    void WhenEnabled() override;
    void EachFrame() override;

private:
    float m_TimerShake = 1.0f;  ///< Still from 1 on.
};

}  // namespace Game::Mission::UI
