/*
 * Declares the panel component, whose sprites, colours and scene objects are read, but not
 * assigned, by its own methods. Enabling the panel runs Init, so the list is rebuilt from current
 * progress at each opening.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

class Achievement;

namespace Managers::QuestsManager {
class AchievementsInfoGetter;
}

namespace Velmo::CustomizableUI {
class PaletteColor;
}

namespace Game::GameAchievements {

class AchievementPanelItem;

/// The menu's list of achievements.
class AchievmentPanel : public Engine::Component {
public:
    Engine::Ref<Engine::Sprite> m_IconGem;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_ColorGem;
    Engine::Ref<Engine::Sprite> m_IconMoney;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_ColorMoney;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_ColorText;
    // The lock and unlock colours are picked by isDone alone, so partial progress still gets the
    // lock pair.
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_ColorAchieveIconLock;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_ColorAchieveIconUnlock;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_ColorViewLock;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_ColorViewUnlock;
    Engine::Ref<Engine::SceneObject> m_NoDataMessage;
    Engine::Ref<Engine::SceneObject> m_ContentHolder;
    // Template for the rows. Copies go into m_ContentHolder, which Init empties first, so the
    // template must not be a child of it.
    Engine::Ref<AchievementPanelItem> m_AchievementViewObject;
    Engine::Ref<::Managers::QuestsManager::AchievementsInfoGetter> achievmentsGetter;

    void Init();
    Engine::Ref<AchievementPanelItem> CreateView();
    void SetupView(Engine::Ref<Achievement> achievement, Engine::Ref<AchievementPanelItem> view);

    void WhenEnabled() override { Init(); }
};

}  // namespace Game::GameAchievements
