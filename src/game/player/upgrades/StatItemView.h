/*
 * Declares a row that only displays: whoever creates it supplies the values and handles the
 * button.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Game::Character::Stats {

/// One stat's row on the upgrade screen.
class StatItemView : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> m_Icon;
    Engine::Ref<Engine::Gui::Slider> m_ProgressBar;
    Engine::Ref<Engine::Gui::Label> m_NameLabel;
    Engine::Ref<Engine::Gui::Image> m_PlusBackground;
    // The row attaches no handler itself; UpgradeManager adds one and sets whether the button can
    // be pressed.
    Engine::Ref<Engine::Gui::Button> m_RaiseButton;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetName(const std::string& name);
    void SetColorPlus(Engine::Color color);
    // Takes the highest level, not the number of values.
    void SetMaxProgress(int levels);
    void SetProgress(int level);
    void SetActivePlus(bool shown);
};

}  // namespace Game::Character::Stats
