/*
 * Rebuilds the achievement list whenever the panel is enabled. Init empties the holder, takes the
 * list from AchievementsInfoGetter and makes one view per achievement, which SetupView fills from
 * the reward and the current progress. The getter must be awake first, because Instance throws
 * without one.
 */
#include "game/economy/achievement_views/AchievmentPanel.h"

#include "game/economy/achievement_views/AchievementPanelItem.h"
#include "game/economy/achievements/Achievement.h"
#include "game/economy/achievements/AchievementsInfoGetter.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/foundation/library/StringsUtility.h"
#include "game/ui/styling/PaletteColor.h"

namespace Game::GameAchievements {

using namespace Engine;

void AchievmentPanel::Init() {
    ExtensionMethods::DestroyChildrens(m_ContentHolder);
    achievmentsGetter = ::Managers::QuestsManager::AchievementsInfoGetter::Instance();
    const auto& achievements = achievmentsGetter->GetAllAchievements();
    m_NoDataMessage->SetActive(achievements.empty());
    for (const auto& achievement : achievements) SetupView(achievement, CreateView());
}

Ref<AchievementPanelItem> AchievmentPanel::CreateView() {
    const auto view = Instantiate(m_AchievementViewObject, m_ContentHolder);
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    view->Object().SetActive(true);
    return view;
}

void AchievmentPanel::SetupView(Ref<Achievement> achievement, Ref<AchievementPanelItem> view) {
    view->SetTitle(achievement->achievementName);
    view->SetInfo(achievement->achievementDiscription);

    const auto& reward = achievement->Rewards;
    view->SetReward(reward.RewardInGems ? m_IconGem : m_IconMoney,
                    (reward.RewardInGems ? m_ColorGem : m_ColorMoney)->color,
                    StringsUtility::FormatNumber(reward.MoneyReward), m_ColorText->color);

    const auto [isDone, counter, target] = achievement->achiveParams;
    view->SetAchieveIcon(achievement->achievementPicture,
                         (isDone ? m_ColorAchieveIconUnlock : m_ColorAchieveIconLock)->color);
    view->SetViewColor((isDone ? m_ColorViewUnlock : m_ColorViewLock)->color);
    view->SetActivateCompliteIcon(isDone);
    // A finished achievement, or one with target 0, has no bar: {false, 3, 10} shows 3 of 10,
    // while {false, 0, 0} hides the bar and never passes a zero target to SetProgress.
    const bool showsProgress = !isDone && target != 0;
    view->SetActivateProgressBar(showsProgress);
    if (showsProgress) view->SetProgress(counter, target);
}

}  // namespace Game::GameAchievements
