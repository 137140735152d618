/*
 * Fills one shared window either with a finished quest's rewards or with an offer to buy an item.
 * Both paths clear the old rows, add copies of the row templates and end in Open, which pauses the
 * game and shows the panel. EachFrame keeps the pause enforced until Confirm lifts it and hides
 * the panel again.
 */
#include "game/quests/views/QwestCompleteViewController.h"

#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/achievement_views/BonusInfoPrimitive.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/audio/TypeOfSound.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/foundation/library/StringsUtility.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/progress/PlayerInfoType.h"
#include "game/quests/hub/StartSpontaiousQuest.h"
#include "game/quests/rewards/BuyItemReward.h"
#include "game/quests/rewards/UniversalReward.h"
#include "game/ui/styling/PaletteColor.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Character::PlayerInteractionsManager;
using Game::Items::ItemsManager;
using Game::Shop::ShopManager;

namespace Game::GlobalComponent::Qwest {

namespace {

// The copy is activated explicitly, so the template itself can stay inactive in the scene.
Ref<BonusInfoPrimitive> AddRow(Ref<BonusInfoPrimitive> rowTemplate, Ref<SceneObject> list) {
    const auto row = Instantiate(rowTemplate, list);
    row->Object().SetActive(true);
    return row;
}

std::string WithVipBonus(PlayerInfoType counter, int amount) {
    // The label shows the total, not the base: an amount of 100 with a VIP share of 20 is shown as
    // 120.
    return StringsUtility::FormatNumber(amount + PlayerInfoManager::Instance()->GetVipAmount(counter, amount));
}

}  // namespace

void QwestCompleteViewController::EachFrame() {
    pause.Enforce();
}

void QwestCompleteViewController::Show(const UniversalReward& reward) {
    // A reward with nothing in it opens no window and causes no pause.
    if (!reward.IsHaveReward()) return;
    // A reward is not for sale, so a button left over from an earlier offer is hidden.
    if (m_BuyButton) m_BuyButton->SetActive(false);
    FillReward(reward);
    Open(m_BrightButtonColor);
}

void QwestCompleteViewController::FillReward(const UniversalReward& reward) {
    ExtensionMethods::DestroyChildrens(m_RewardContent);
    if (reward.MoneyReward > 0) {
        // MoneyReward holds either currency, and RewardInGems picks both the row's look and the
        // counter whose VIP share is added.
        const auto row =
            AddRow(reward.RewardInGems ? m_InfoPrimitiveGemObject : m_InfoPrimitiveMoneyObject, m_RewardContent);
        row->SetLabel(
            WithVipBonus(reward.RewardInGems ? PlayerInfoType::Gems : PlayerInfoType::Money, reward.MoneyReward));
    }
    if (reward.ExperienceReward > 0) {
        AddRow(m_InfoPrimitiveEXPObject, m_RewardContent)
            ->SetLabel(WithVipBonus(PlayerInfoType::Experience, reward.ExperienceReward));
    }
    // An id that matches no item simply adds no row.
    if (const auto item = ItemsManager::Instance()->GetItem(reward.ItemRewardID)) {
        AddRow(m_InfoPrimitiveItemObject, m_RewardContent)->SetIcon(item->ShopVariables.ItemIcon);
    }
}

void QwestCompleteViewController::ShowBuyItemPanel(const std::string& headerMessage, BuyItemReward reward) {
    if (!reward.IsHaveBuyReward()) return;
    const auto say = [this](const std::string& text) {
        AddRow(m_InfoPrimitiveMessage, m_RewardContent)->SetLabel(text);
    };
    const auto item = ItemsManager::Instance()->GetItem(reward.takeRewardId());
    // The price must be settled before the money check and before the click handler copies the
    // reward. The parameter is itself a copy, so the caller's reward keeps its price.
    ChangeBuyItemRewardPrice(reward);
    ExtensionMethods::DestroyChildrens(m_RewardContent);
    say(headerMessage);
    AddRow(m_InfoPrimitiveItemObject, m_RewardContent)->SetIcon(item->ShopVariables.ItemIcon);

    // Hidden by default, and shown again only if the item is not owned and the player can pay.
    m_BuyButton->SetActive(false);
    if (ShopManager::Instance()->BoughtAlredy(item)) {
        say("Looks like you have bought it already");
    } else if (PlayerInfoManager::Money() < reward.price) {
        say("You have not enough money, man!");
    } else {
        say("The price is " + StringsUtility::FormatNumber(reward.price) + ". Wanna buy it?");
        m_BuyButton->SetActive(true);
        // Drops the handler of an earlier offer, which would otherwise buy that item on the same
        // click.
        ClearBuyButton();
        // The handler owns a copy of the priced reward, as it runs long after this call has
        // returned. Hiding the button afterwards keeps a second click from buying again.
        m_BuyButton->GetComponent<Gui::Button>()->Clicked.Add(this, [this, reward] {
            reward.BuyItem();
            m_BuyButton->SetActive(false);
        });
    }
    Open(m_DimButtonColor);
}

void QwestCompleteViewController::ChangeBuyItemRewardPrice(BuyItemReward& reward) {
    constexpr int MoneyPerCarGem = 500;
    constexpr int MoneyPerWeaponGem = 2000;
    const auto& listing = ItemsManager::Instance()->GetItem(reward.takeRewardId())->ShopVariables;
    // Rounding comes before the conversion from gems to money. A car listed at 3 gems with a
    // discountValue of 0.8 gives 2.4, rounded to 2, and so costs 1000 money; a weapon would cost
    // 4000.
    reward.price =
        Math::RoundToInt(StartSpontaiousQuest::Instance()->discountValue * static_cast<float>(listing.price));
    // After this the price is in money whatever the listing used, which is what the caller
    // compares it with.
    if (listing.gemPrice) reward.price *= reward.rewardIsACarNotAWeapon ? MoneyPerCarGem : MoneyPerWeaponGem;
}

void QwestCompleteViewController::Open(Ref<Velmo::CustomizableUI::PaletteColor> continueColor) {
    // The tint tells the two uses apart: bright for a reward, dim for an offer.
    if (m_ContinueButtonImage) m_ContinueButtonImage->Tint = continueColor->Color();
    Pause(true);
    ActivatePanel(true);
    PointSoundManager::Instance()->PlaySoundAtPoint(PlayerInteractionsManager::Instance()->GetPlayerPosition(),
                                                    TypeOfSound::GetAchievment);
}

void QwestCompleteViewController::Pause(bool value) {
    pause.Set(value);
}

void QwestCompleteViewController::ActivatePanel(bool value) {
    m_ViewPanel->SetActive(value);
}

void QwestCompleteViewController::Confirm() {
    Pause(false);
    ActivatePanel(false);
}

void QwestCompleteViewController::ClearBuyButton() {
    m_BuyButton->GetComponent<Gui::Button>()->Clicked.RemoveAdded();
}

}  // namespace Game::GlobalComponent::Qwest
