/*
 * Declares a row that is a plain view: whoever fills the list decides what it shows and calls the
 * setters.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Game::GameAchievements {

/// One row of the achievement list.
class AchievementPanelItem : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> m_IconAchieve;
    Engine::Ref<Engine::Gui::Image> m_IconReward;
    Engine::Ref<Engine::Gui::Slider> m_SliderProgress;
    Engine::Ref<Engine::Gui::Label> m_Title;
    // Hidden together with the slider and its label by SetActivateProgressBar.
    Engine::Ref<Engine::Gui::Label> m_Info;
    Engine::Ref<Engine::Gui::Label> m_LabelProgress;
    Engine::Ref<Engine::Gui::Label> m_LabelReward;
    // A whole object that is switched on or off, not an image that is tinted.
    Engine::Ref<Engine::SceneObject> m_CompliteIcon;
    Engine::Ref<Engine::Gui::Image> m_BackgroundReward;
    // Shares its colour with m_BackgroundReward through SetViewColor.
    Engine::Ref<Engine::Gui::Image> m_SliderFill;

    void SetTitle(const std::string& value);
    void SetInfo(const std::string& value);
    void SetAchieveIcon(Engine::Ref<Engine::Sprite> icon, Engine::Color color);
    void SetActivateProgressBar(bool value);
    // Expects counts, not a share; max becomes the slider's upper end.
    void SetProgress(int current, int max);
    void SetReward(Engine::Ref<Engine::Sprite> icon, Engine::Color coloricon, const std::string& value,
                   Engine::Color colortext);
    void SetViewColor(Engine::Color col);
    void SetActivateCompliteIcon(bool value);
};

}  // namespace Game::GameAchievements
