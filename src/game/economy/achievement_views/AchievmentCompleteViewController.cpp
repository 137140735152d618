/*
 * Shows a finished achievement with its rewards and holds the game paused until the player
 * confirms. Show fills the panel, pauses, opens it and plays a sound; EachFrame keeps the pause
 * up, and Confirm lifts it and closes the panel. The flag timeWasFreezed links these steps.
 */
#include "game/economy/achievement_views/AchievmentCompleteViewController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/achievement_views/BonusInfoPrimitive.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/ItemsManager.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/foundation/settings/GameplayUtils.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/rewards/UniversalReward.h"

namespace Game::GlobalComponent {

using namespace Engine;
using Character::PlayerInfoType;

namespace {

int WithVipBonus(PlayerInfoType type, int amount) {
    // GetVipAmount yields the extra alone, so it is added: 100 with an extra of 20 shows 120.
    return amount + Character::PlayerInfoManager::Instance()->GetVipAmount(type, amount);
}

}  // namespace

void AchievmentCompleteViewController::Show(Ref<Sprite> achievIcon, const std::string& achievmentName,
                                            const Qwest::UniversalReward& reward) {
    // An achievement without a reward gets no pop-up and no pause.
    if (!reward.IsHaveReward()) return;
    if (achievIcon) m_AchieveIcon->Sprite = achievIcon;
    // Without an icon the image is hidden, or the one from the previous achievement would show.
    ActivateIcon(static_cast<bool>(achievIcon));
    m_AchieveName->Text = achievmentName;
    FillReward(reward);
    Pause(true);
    ActivatePanel(true);
    PointSoundManager::Instance()->PlaySoundAtPoint(
        Character::PlayerInteractionsManager::Instance()->GetPlayerPosition(), TypeOfSound::GetAchievment);
}

void AchievmentCompleteViewController::FillReward(const Qwest::UniversalReward& reward) {
    // Clears the lines of the previous reward, which would otherwise pile up.
    ExtensionMethods::DestroyChildrens(m_RewardContent);
    if (reward.MoneyReward > 0) {
        const auto line = reward.RewardInGems ? m_InfoPrimitiveGemObject : m_InfoPrimitiveMoneyObject;
        const auto currency = reward.RewardInGems ? PlayerInfoType::Gems : PlayerInfoType::Money;
        line->AddAmountTo(m_RewardContent, WithVipBonus(currency, reward.MoneyReward));
    }
    if (reward.ExperienceReward > 0) {
        m_InfoPrimitiveEXPObject->AddAmountTo(m_RewardContent,
                                              WithVipBonus(PlayerInfoType::Experience, reward.ExperienceReward));
    }
    // An ID without an item adds no line. Items show their icon and get no VIP bonus.
    if (const auto item = Items::ItemsManager::Instance()->GetItem(reward.ItemRewardID)) {
        m_InfoPrimitiveItemObject->AddIconTo(m_RewardContent, item->ShopVariables.ItemIcon);
    }
}

void AchievmentCompleteViewController::EachFrame() {
    // Pauses again if something else has resumed the game while the pop-up is open.
    if (timeWasFreezed) Pause(true);
}

void AchievmentCompleteViewController::Confirm() {
    Pause(false);
    ActivatePanel(false);
}

void AchievmentCompleteViewController::Pause(bool pause) {
    if (pause && !GameplayUtils::OnPause()) GameplayUtils::PauseGame();
    // Resumes only after a pause from here, so a stray call with false leaves the game's state
    // alone.
    if (!pause && timeWasFreezed) GameplayUtils::ResumeGame();
    timeWasFreezed = pause;
}

void AchievmentCompleteViewController::ActivateIcon(bool value) {
    m_AchieveIcon->Object().SetActive(value);
}

void AchievmentCompleteViewController::ActivatePanel(bool value) {
    m_ViewPanel->SetActive(value);
}

}  // namespace Game::GlobalComponent
