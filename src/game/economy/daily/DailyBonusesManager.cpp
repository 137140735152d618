/*
 * Runs the daily bonus calendar, from the check at game start to the payment. ShowWhenDue opens
 * the panel when another day has begun since the last claim, GenerateBonusList builds and reveals
 * the buttons, and ProceedCurrentBonus leads to Claim, directly or through an advert. Claim pays,
 * moves the index on, saves both index and time, and closes the panel. The index and time read in
 * WhenAwake must be in place before the panel is built.
 */
#include "game/economy/daily/DailyBonusesManager.h"

#include "engine/core/Containers.h"
#include "engine/system/DateTime.h"
#include "game/economy/achievement_views/BonusInfoPrimitive.h"
#include "game/economy/daily/DailyBonusUIButton.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/time/TimeManager.h"
#include "game/services/offers/AdOffers.h"
#include "game/services/offers/Config.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/menus/N_UIGame.h"
#include "game/ui/menus/UIGame.h"
#include "game/ui/styling/PaletteColor.h"

using namespace Engine;
using Game::UI::UIGame;

namespace {

constexpr float ShowDelay = 3.0f;       ///< Seconds.
constexpr float RevealInterval = 0.3f;  ///< Seconds.

}  // namespace

void DailyBonusesManager::WhenAwake() {
    const int stored = BaseProfile::ResolveValue(currentBonusIndexKey, 0);
    // An index outside the list falls back to 0, for example a stored 7 when there are only 7
    // bonuses.
    currentBonusIndex = todayBonusIndex = stored >= 0 && stored < SizeOf(Bonuses) ? stored : 0;
    bonusReceivingTime = BaseProfile::ResolveValue<std::int64_t>(bonusReceivingTimeKey, 0);
}

void DailyBonusesManager::WhenStarted() {
    StartRoutine(ShowWhenDue());
}

Routine DailyBonusesManager::ShowWhenDue() {
    // The city is loaded behind the home screen, so the game starts when the player enters it.
    co_await Until([] { return Kr::Scripts::HUDManager::GlobalStateGUI() == Kr::Scripts::GlobalStateGUI::GAME; });
    co_await RealSeconds(ShowDelay);
    if (SomeBonusAvailable()) ShowBonusesPanel();
}

bool DailyBonusesManager::SomeBonusAvailable() const {
    return TimeManager::AnotherDay(bonusReceivingTime);
}

const DailyBonus& DailyBonusesManager::GetTodayBonus() const {
    return Bonuses.at(todayBonusIndex);
}

void DailyBonusesManager::ShowBonusesPanel() {
    if (const auto screen = UIGame::Instance()) screen->Pause();
    GenerateBonusList();
    m_ViewPanel->SetActive(true);
}

void DailyBonusesManager::HideBonusesPanel() {
    m_ViewPanel->SetActive(false);
    if (const auto screen = UIGame::Instance()) screen->Resume();
    if (Config::n_UIGame && Config::n_UIGame->UIRate) Config::n_UIGame->UIRate->SetActive(true);
    // Stopped before the buttons go, since the routine looks them up by index.
    reveal.Stop();
    ExtensionMethods::DestroyChildrens(m_ButtonBonusContainer);
    ExtensionMethods::DestroyChildrens(m_InfoRewardContainer);
}

void DailyBonusesManager::GenerateBonusList() {
    reveal.Stop();
    // BonusButtonByIndex takes child order as day order, so the old buttons must go before new
    // ones are added.
    ExtensionMethods::DestroyChildrens(m_ButtonBonusContainer);
    for (int day = 0; day < SizeOf(Bonuses); ++day) {
        const auto button = Instantiate(m_BonusButtonObject, m_ButtonBonusContainer);
        button->Object().SetLocalScale(Vec3::One);
        button->BonusID = day;
        button->m_Manager = this;
        button->SetIcon(Bonuses[day].Icon);
        button->TextReward(Bonuses[day].Reward);

        // With index 2, days 0 and 1 get a check mark instead of the icon, day 2 gets the icon and
        // the border, and day 3 onwards is grey.
        const bool isClaimed = day < currentBonusIndex;
        button->SetIconBehavior(day <= currentBonusIndex);
        button->ActivateCheckMark(isClaimed);
        button->ActivateIcon(!isClaimed);
        button->ActivateBorder(day == currentBonusIndex);
        button->ActivateHolder(false);
    }
    SelectBonusUIButton(BonusButtonByIndex(currentBonusIndex));
    reveal = StartRoutine(RevealButtons());
}

Routine DailyBonusesManager::RevealButtons() {
    for (int day = 0; day < m_ButtonBonusContainer->ChildCount(); ++day) {
        BonusButtonByIndex(day)->ActivateHolder(true);
        // Waits in real time, as opening the panel pauses the game; the button of day 4 appears
        // about 1.2 seconds after the first.
        co_await RealSeconds(RevealInterval);
    }
}

Ref<DailyBonusUIButton> DailyBonusesManager::BonusButtonByIndex(int index) const {
    return m_ButtonBonusContainer->Child(index)->GetComponent<DailyBonusUIButton>();
}

void DailyBonusesManager::SelectBonusUIButton(Ref<DailyBonusUIButton> bonusButton) {
    // The old button is reset first, so choosing the same one again leaves it in the selected
    // colour.
    if (currentSelected) currentSelected->SetBgColor(m_UnSelectColor->color);
    currentSelected = bonusButton;
    currentSelected->SetBgColor(m_SelectColor->color);
    ShowBonusInfo(bonusButton->BonusID);
}

void DailyBonusesManager::ShowBonusInfo(int bonusID) {
    ExtensionMethods::DestroyChildrens(m_InfoRewardContainer);
    const DailyBonus& bonus = Bonuses.at(bonusID);
    if (bonus.Money != 0) m_InfoPrimitiveMoneyObject->AddAmountTo(m_InfoRewardContainer, bonus.Money);
    if (bonus.Gems != 0) m_InfoPrimitiveGemObject->AddAmountTo(m_InfoRewardContainer, bonus.Gems);
    if (bonus.Item) m_InfoPrimitiveItemObject->AddIconTo(m_InfoRewardContainer, bonus.Item->ShopVariables.ItemIcon);
}

void DailyBonusesManager::ProceedCurrentBonus(bool claimx2) {
    // An advert is started only for a doubled claim that is still due; with nothing due,
    // Claim(false) just closes the panel.
    if (claimx2 && SomeBonusAvailable()) {
        AdOffers::Watch(this, "RW_ClaimX2_Reward", [this] { Claim(true); });
    } else {
        Claim(false);
    }
}

void DailyBonusesManager::Claim(bool doubled) {
    // Content can open the calendar again after the day's claim.
    if (SomeBonusAvailable()) {
        doubled ? ProceedBonus1(GetTodayBonus()) : ProceedBonus(GetTodayBonus());
        // Wraps after the last day: with 7 bonuses, index 6 becomes (6 + 1) % 7 = 0.
        currentBonusIndex = (todayBonusIndex + 1) % SizeOf(Bonuses);
        // From here on SomeBonusAvailable compares against today, which blocks another payment on
        // the same day.
        bonusReceivingTime = WallClock::Today().ToFileTime();
        BaseProfile::StoreValue(currentBonusIndex, currentBonusIndexKey);
        BaseProfile::StoreValue(bonusReceivingTime, bonusReceivingTimeKey);
    }
    HideBonusesPanel();
}

void DailyBonusesManager::ProceedBonus(const DailyBonus& bonus) {
    Pay(bonus, 1);
}

void DailyBonusesManager::ProceedBonus1(const DailyBonus& bonus) {
    Pay(bonus, 2);
}

void DailyBonusesManager::Pay(const DailyBonus& bonus, int factor) {
    // The factor covers money and gems but not the item: at 2, 500 money and 3 gems become 1000
    // and 6, with one item.
    AdOffers::GiveMoney(bonus.Money * factor);
    AdOffers::GiveGems(bonus.Gems * factor);
    if (bonus.Item) Game::Shop::ShopManager::Instance()->Give(bonus.Item, false);
}
