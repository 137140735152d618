/*
 * Runs the life cycle of a timed effect: a budget of seconds is spent while it is active, and a
 * cooldown is counted from the moment it ended. Both figures are stored in the profile under a
 * prefix and the item's ID, and read back by UpdateItem. Activate and Deactivate keep the active
 * flag and the shared list of running power-ups in step.
 */
#include "game/economy/power_ups/GameItemPowerUp.h"

#include "engine/core/Time.h"
#include "engine/system/DateTime.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/time/TimeManager.h"

namespace Game::Items {

using namespace Engine;
using Shop::ShopManager;

void GameItemPowerUp::WhenAwake() {
    ShopManager::Instance()->ShopOpeningEvent.Add(this, &GameItemPowerUp::Pause);
    ShopManager::Instance()->ShopCloseningEvent.Add(this, &GameItemPowerUp::Continue);
}

void GameItemPowerUp::EachStep() {
    if (!active || paused) return;
    // Time is booked in blocks of updateCD, so a budget of 60 goes 60, 57, 54, and the profile is
    // written once per block instead of at every step.
    remainingUpdateCD -= Time::Delta();
    if (remainingUpdateCD <= 0) {
        remainingUpdateCD = updateCD;
        remainingDuration -= Math::TruncateToInt(updateCD);
        StoreDuration();
    }
    if (remainingDuration <= 0) Deactivate();
}

bool GameItemPowerUp::IsOnCooldown() const {
    return TimeManager::OnCoolDown(cdStartTime, Cooldawn);
}

bool GameItemPowerUp::CanBeEquiped() const {
    // Seconds left from an earlier run may be used up even during the cooldown.
    return remainingDuration > 0 || !IsOnCooldown();
}

void GameItemPowerUp::UpdateItem() {
    if (!ShopManager::Instance()->BoughtAlredy(this)) return;
    cdStartTime = BaseProfile::ResolveValue(KeyFor(cdStartStorePrefix), std::int64_t{0});
    remainingDuration = BaseProfile::ResolveValue(KeyFor(durationStorePrefix), 0);
    remainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // A finished rest refills the budget. A running effect is left out, or it would be topped up
    // here whenever no cooldown is pending.
    if (!active && !IsOnCooldown()) ResetDuration();
}

void GameItemPowerUp::OnBuy() {
    // The start is set back by a full cooldown, so a new purchase is ready at once: with 600
    // seconds, the rest counts as begun ten minutes ago.
    cdStartTime = (WallClock::Now() - TimeSpan::FromSeconds(static_cast<double>(Cooldawn))).ToFileTime();
    ResetDuration();
    StoreTimes();
}

void GameItemPowerUp::Activate() {
    // The exchange yields the old flag, so a second call adds no duplicate to the list.
    if (!std::exchange(active, true)) StuffManager::ActivePowerUps.push_back(this);
}

void GameItemPowerUp::Deactivate() {
    // A repeated call must stop here, or it would start the cooldown afresh.
    if (!std::exchange(active, false)) return;
    cdStartTime = WallClock::Now().ToFileTime();
    StoreTimes();
    std::erase(StuffManager::ActivePowerUps, this);
}

void GameItemPowerUp::ResetDuration() {
    // Owning three units of 60 seconds gives one run of 180.
    remainingDuration = Duration * ShopManager::Instance()->OwnedCount(this);
    StoreDuration();
}

void GameItemPowerUp::StoreDuration() const {
    BaseProfile::StoreValue(remainingDuration, KeyFor(durationStorePrefix));
}

void GameItemPowerUp::StoreTimes() const {
    BaseProfile::StoreValue(cdStartTime, KeyFor(cdStartStorePrefix));
    StoreDuration();
}

}  // namespace Game::Items
