/*
 * Runs the panel of an income property: buying it, counting down to the next payment, collecting
 * the income and teleporting to it. SetValues comes first and fills the two references that the
 * rest relies on. lastProperty is the catalogue entry and stays set after the panel closes;
 * CurrentProperty is the map mark, and clearing it makes Buy and SetMoney do nothing. The
 * countdown needs the time held by DateMaster, which is set when a property is shown and when
 * income is collected.
 */
#include "game/economy/offers/InteractivePanelContainer.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/economy/info_panels/ShopInfoRequirementPanel.h"
#include "game/economy/items/GameItemProperty.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/time/DataMaster.h"
#include "game/foundation/time/DateMaster.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/ui/minimap/MarkForProperty.h"
#include "game/ui/styling/PaletteColor.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Character::PlayerInteractionsManager;
using Game::Shop::ShopManager;

namespace {

// The product is cut to a whole number, so a relation of -1 gives 0.5, hence 0 and not wanted,
// while -3 gives 1.5, hence 1 and wanted.
constexpr float StarsPerRelationPoint = 0.5f;

bool IsWanted() {
    const float relation =
        Game::Factions::FactionsManager::Instance()->GetPlayerRelationsValue(Game::Factions::Faction::Police);
    return Math::TruncateToInt(std::abs(relation) * StarsPerRelationPoint) > 0;
}

bool MayTeleport() {
    const auto interactions = PlayerInteractionsManager::Instance();
    const auto hero = interactions->Player();
    const auto locations = Game::Locations::LocationsManager::Instance();
    const bool isStanding = hero->Object().IsActiveInScene() &&
                            hero->GetComponent<Kr::Scripts::KrCharacterController>()->IsGrounded() && !hero->IsFlying();
    const bool isWithVehicle = interactions->inVehicle || interactions->sitInVehicle || hero->IsMoveToCar();
    // If there is no locations manager, the hero counts as outside.
    return isStanding && !isWithVehicle && !IsWanted() && !(locations && locations->PlayerIsInlocation());
}

/// The device's clock stands in for the time server.
DateTime SetServerClock() {
    // Replaces the stored time and returns that same value, so the caller and DateMaster work from
    // one moment.
    return DateMaster::Instance()->DateTimeNow.emplace(WallClock::Now());
}

}  // namespace

void InteractivePanelContainer::WhenEnabled() {
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(PlayerInfoType::VipLvL, this,
                                                          &InteractivePanelContainer::VipChangeHandler);
}

void InteractivePanelContainer::WhenDisabled() {
    // The manager may be gone by the time the panel is disabled.
    if (const auto info = PlayerInfoManager::Instance()) {
        info->RemoveOnValueChangedEvent(PlayerInfoType::VipLvL, this, &InteractivePanelContainer::VipChangeHandler);
    }
}

void InteractivePanelContainer::EachFrame() {
    if (lastProperty && Remaining->Object().IsActiveInScene()) CheckedTimeStatus();
}

void InteractivePanelContainer::SetValues(Ref<GameItemProperty> gameItemProperty, Ref<SceneObject> gameobject) {
    const auto shop = ShopManager::Instance();
    const Game::Items::ShopVariables& listing = gameItemProperty->ShopVariables;
    lastProperty = gameItemProperty;
    CurrentProperty = gameobject->GetComponent<Game::MiniMap::MarkForProperty>();
    boughtalready = shop->BoughtAlredy(gameItemProperty);
    _collectStatus = false;

    Income->Text = std::to_string(gameItemProperty->Income);
    Price->Text = std::to_string(listing.price);
    Period->Text = gameItemProperty->Period;
    Description->Text = listing.Description;
    NameProperty->Text = listing.Name;
    // Clears the previous property's countdown, which would otherwise stay if no time left is
    // known for this one.
    Remaining->Text.clear();
    ImageOfProperty->Sprite = listing.ItemIcon;
    PriceIcon->Sprite = listing.gemPrice ? shop->ShopIcons.Gems : shop->ShopIcons.Money;
    PriceIcon->Tint = (listing.gemPrice ? shop->ShopIcons.GemColor : shop->ShopIcons.MoneyColor)->color;
    ShowRequirement();

    PricePanel->SetActive(!boughtalready);
    TeleportButton->Object().SetActive(boughtalready);
    CheckedButton->SetActive(boughtalready);
    // The clock has to be set before the status check, which without it shows the waiting panel
    // and stops. The check may then hide the collect button that was just shown, if the payment is
    // not yet due.
    SetServerClock();
    CheckedTimeStatus();
}

void InteractivePanelContainer::ShowRequirement() {
    RequirementPanel->ShowItemRequirement(lastProperty, ShopManager::Instance()->ItemAvailableForBuy(lastProperty));
}

void InteractivePanelContainer::VipChangeHandler(int /*value*/) {
    // The new level itself is not needed, as the shop is asked again whether the entry is
    // available.
    if (lastProperty) ShowRequirement();
}

std::optional<TimeSpan> InteractivePanelContainer::TimeLeft() const {
    return DateMaster::Instance()->GetBalance(lastProperty->ShopVariables.Name, lastProperty->Period);
}

void InteractivePanelContainer::CheckedTimeStatus() {
    const bool hasClock = DateMaster::Instance()->DateTimeNow.has_value();
    WaitingPanel->SetActive(!hasClock);
    if (!hasClock) return;
    // With no known time left, the label and the collect button stay as they are.
    if (const auto left = TimeLeft()) ShowTimeLeft(*left);
    TeleportButton->Interactable = MayTeleport();
}

void InteractivePanelContainer::ShowTimeLeft(TimeSpan left) {
    // The parts are not padded: one hour, five minutes and nine seconds reads 1:5:9.
    Remaining->Text = fmt::format("{}:{}:{}", left.Hours(), left.Minutes(), left.Seconds());
    const bool isDue = left == TimeSpan{};
    if (!isDue) _collectStatus = false;
    // After a collection the flag keeps the button hidden even while the time left is zero. A time
    // other than zero clears the flag, so the button can return when the next payment is due.
    CheckedButton->SetActive(boughtalready && isDue && !_collectStatus);
}

void InteractivePanelContainer::Buy() {
    CheckInternet();
    // Checked after CheckInternet, which may have closed the panel and cleared the mark.
    if (!CurrentProperty) return;
    const auto shop = ShopManager::Instance();
    if (!shop->EnoughMoneyToBuyItem(lastProperty)) return DontHaveMoneyPanel->SetActive(true);
    // A refused purchase leaves the price panel and the ownership flag unchanged.
    if (!shop->Buy(lastProperty, 0)) return;
    boughtalready = true;
    PricePanel->SetActive(false);
    TeleportButton->Object().SetActive(true);
}

void InteractivePanelContainer::SetMoney() {
    CheckInternet();
    if (!CurrentProperty || !boughtalready) return;
    // The clock is renewed before TimeLeft is read, so the decision rests on the present moment.
    const DateTime now = SetServerClock();
    // An unknown time left counts as zero and is paid; with ten minutes left, nothing is.
    if (TimeLeft().value_or(TimeSpan{}) > TimeSpan{}) return;

    _collectStatus = true;
    CheckedButton->SetActive(false);
    const Game::Items::ShopVariables& listing = lastProperty->ShopVariables;
    // Stamped under the same name that TimeLeft passes to GetBalance.
    DataMaster::Instance()->Stamp(listing.Name, now);
    PlayerInfoManager::Instance()->ChangeInfoValue(listing.gemPrice ? PlayerInfoType::Gems : PlayerInfoType::Money,
                                                   lastProperty->Income);
}

void InteractivePanelContainer::Teleport() {
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(CurrentProperty->Object().Position());
    TeleportState = true;
}

void InteractivePanelContainer::SetDefaultValue() {
    InteractivePanelAnimator->SetBool("ClosePanelState", true);
    InteractivePanelAnimator->SetBool("OpenPanelState", false);
    // lastProperty is kept, so the requirement and countdown can still be refreshed.
    CurrentProperty = nullptr;
}

void InteractivePanelContainer::CheckSetTrigger() {
    if (!Object().IsActiveInScene() || !CurrentProperty) return;
    InteractivePanelAnimator->SetBool("OpenPanelState", false);
    CurrentProperty = nullptr;
}

void InteractivePanelContainer::CheckInternet() {
    // A true result from ConnectInternet closes the panel and clears the mark, which is why
    // callers test CurrentProperty afterwards.
    if (CurrentProperty && CurrentProperty->ConnectInternet()) SetDefaultValue();
}
