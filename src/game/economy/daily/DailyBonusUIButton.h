/*
 * Declares a calendar button that the manager creates, numbers and styles, and that reports clicks
 * back through its own reference.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

class BlackWhiteAmimation;
class DailyBonusesManager;

/// One day's button on the bonus calendar.
class DailyBonusUIButton : public Engine::Component {
public:
    // Index into the manager's bonus list, from 0, used to look up the contents when the button is
    // selected.
    int BonusID = 0;
    Engine::Ref<Engine::Gui::Label> m_TextReward;
    Engine::Ref<Engine::Gui::Image> m_Icon;
    Engine::Ref<Engine::Gui::Image> m_BackGround;
    Engine::Ref<Engine::Gui::Image> m_Border;
    Engine::Ref<Engine::SceneObject> m_Checkmark;
    Engine::Ref<Engine::SceneObject> m_Holder;
    Engine::Ref<BlackWhiteAmimation> m_GrayAnimation;
    // Set by the manager when it creates the button; OnClick goes through it.
    Engine::Ref<DailyBonusesManager> m_Manager;

    void OnClick();
    void SetIcon(Engine::Ref<Engine::Sprite> sprite);
    void TextReward(const std::string& text);
    /// Full colour when normal, else grey.
    void SetIconBehavior(bool normal);
    void ActivateCheckMark(bool value);
    void ActivateIcon(bool value);
    void ActivateBorder(bool value);
    void ActivateHolder(bool value);
    void SetBgColor(Engine::Color color);
};
