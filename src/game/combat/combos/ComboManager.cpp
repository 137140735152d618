/*
 * Keeps two running counts of the player's kills, one over all weapons and one for the weapon in
 * use, and reports them through two events. PlayerKillEvent drives ComboCount, which extends or
 * restarts the chains and stamps the time of the kill. EachFrame compares that time with the
 * allowed window, clears the chains once it has run out and moves the slider. ComboCount does not
 * write the meter's text; that is left to callers of UpdateComboMeter.
 */
#include "game/combat/combos/ComboManager.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/combat/kinds/WeaponNameList.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/settings/QualityManager.h"
#include "game/npc/factions/EntityManager.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/damage/VehicleStatus.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerDieManager;
using Game::Shop::WeaponNameList;

namespace {

/// Seconds allowed between kills with one pedestrian about; a crowd divides it.
constexpr float LoneWindow = 90.0f;
constexpr float MeterRunOut = 0.001f;  ///< Seconds.

}  // namespace

// Searches again whenever the cached reference is empty. The result may still be empty, so callers
// check it.
Ref<ComboManager> ComboManager::Instance() {
    if (!instance) instance = FindInScenes<ComboManager>();
    return instance;
}

void ComboManager::WhenStarted() {
    if (DebugLog) Log::Info("Combo manager started");
    Game::Character::Extras::EntityManager::Instance()->PlayerKillEvent.Add(this, &ComboManager::ComboCount);
    if (const auto deaths = PlayerDieManager::Instance()) deaths->PlayerDiedEvent.Add(this, &ComboManager::OnPlayerDie);
    if (const auto interactions = PlayerInteractionsManager::Instance()) player = interactions->Player();
    // Without a player the controller stays empty, and only kills by ability carry a weapon
    // identity.
    if (player) weaponController = player->WeaponController();

    // Replaces the configured time. With 30 pedestrians and a multiplier of 1 the window is 90 /
    // 30 = 3 seconds; counting at least one pedestrian avoids a division by zero.
    if (AutoCalculateMaxTime) {
        MaxTimeBetweenKills =
            LoneWindow / static_cast<float>(std::max(QualityManager::CountPedestrians(), 1)) * AutoCalculateMult;
    }
    maxTimeBetweenKills = MaxTimeBetweenKills;

    if (HasMeter()) {
        ShowMeter(false);
    } else {
        Log::Info("Some components of ComboManager was NOT be seted. It's may cause some problems.");
    }
}

void ComboManager::EachFrame() {
    // A kill exactly at the limit still counts, here as in ComboCount.
    if (KillingDellay() > maxTimeBetweenKills) ResetAllCombos();
    ManageComboMeter();
}

float ComboManager::KillingDellay() const {
    return Time::Now() - previousKillTime;
}

float ComboManager::TimeLeft() const {
    return std::max(maxTimeBetweenKills - KillingDellay(), 0.0f);
}

// An ability recorded on the victim takes precedence over the weapon in hand.
WeaponNameList ComboManager::KilledWith(Ref<HitEntity> enemy) const {
    if (enemy->KilledByAbillity != WeaponNameList::None) return enemy->KilledByAbillity;
    const auto weapon = weaponController ? weaponController->CurrentWeapon() : nullptr;
    return weapon ? weapon->WeaponNameInList : WeaponNameList::None;
}

std::string ComboManager::NameOf(WeaponNameList identity) const {
    const auto held = weaponController ? weaponController->CurrentWeapon() : nullptr;
    return held && held->WeaponNameInList == identity && !held->Name.empty() ? held->Name : EnumName(identity);
}

void ComboManager::ComboCount(Ref<HitEntity> enemy) {
    // Destroyed vehicles neither lengthen a chain nor renew its time.
    if (enemy.Is<Game::Vehicle::VehicleStatus>()) return;

    WeaponNameList weapon = WeaponNameList::None;
    if (KillingDellay() <= maxTimeBetweenKills || previousWeapon == WeaponNameList::None) {
        weapon = KilledWith(enemy);
        overallComboInfo = {weapon, overallComboInfo.ComboMultiplier + 1, enemy};
        // Kills with weapons A, A and B give 1, 2, 3 overall but 1, 2, 1 here, since a change of
        // weapon restarts this chain.
        weaponComboInfo = {weapon, weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1, enemy};
    }
    previousKillTime = Time::Now();
    previousWeapon = weapon;

    OverallComboEvent.Raise(overallComboInfo);
    const auto interactions = PlayerInteractionsManager::Instance();
    // In a vehicle the weapon chain still counts, but its listeners are not told.
    if (!interactions || !interactions->inVehicle) WeaponComboEvent.Raise(weaponComboInfo);

    if (!DebugLog) return;
    const std::string& name = enemy->Object().Name();
    Log::Info("{} killed. X{} overallCOMBO by {}", name, overallComboInfo.ComboMultiplier,
              EnumName(overallComboInfo.WeaponNameInList));
    Log::Info("{} killed. X{} weaponCOMBO by {}", name, weaponComboInfo.ComboMultiplier,
              EnumName(weaponComboInfo.WeaponNameInList));
}

void ComboManager::OnPlayerDie(float /*deathTime*/) {
    ResetAllCombos();
}

// Raises no event, so listeners learn of the reset only by asking.
void ComboManager::ResetAllCombos() {
    HideComboMeter();
    ResetWeaponCombo();
    ResetOverallCombo();
}

void ComboManager::ResetWeaponCombo() {
    Reset(weaponComboInfo);
}

void ComboManager::ResetOverallCombo() {
    Reset(overallComboInfo);
}

void ComboManager::Reset(ComboInfo& combo) {
    // Both chains share previousWeapon. Clearing it lets ComboCount accept the next kill as the
    // first of a chain, however long ago the last one was. LastVictim is kept.
    combo.WeaponNameInList = previousWeapon = WeaponNameList::None;
    combo.ComboMultiplier = 0;
}

void ComboManager::ManageComboMeter() {
    const float left = TimeLeft();
    // Setting the time to 0 marks the end as handled, so this branch runs once per chain.
    if (left <= MeterRunOut && previousKillTime != 0) {
        HideComboMeter();
        previousKillTime = 0;
    }
    // The slider shows the share of time left: 1 right after a kill, 0.5 with half the window
    // gone. It is checked by itself because HasMeter is not asked here.
    if (ComboMeterSlider && ComboMeterSlider->Object().IsActive())
        ComboMeterSlider->SetValue(left / maxTimeBetweenKills);
}

// An update within the cooldown is dropped, not postponed.
void ComboManager::UpdateComboMeter(int comboMult, const std::string& weaponName, bool turnOff) {
    if (!HasMeter()) return;
    if (DebugLog) Log::Info("Обновляю стату на экране.");
    // Hiding what is hidden is no change. Counted as one each idle frame, it would swallow a chain's first kill.
    if (turnOff ? !ComboPanel->IsActive() : Time::Now() - previousComboMeterUpdateTime < ComboMeterUpdateCooldown)
        return;

    ShowMeter(!turnOff);
    ComboMeterText->Text = turnOff ? std::string() : fmt::format("X{} COMBO with {}", comboMult, weaponName);
    previousComboMeterUpdateTime = Time::Now();
}

bool ComboManager::HasMeter() const {
    return ComboPanel && ComboMeterText && ComboMeterSlider;
}

// Call only when HasMeter holds, as the parts are used unchecked.
void ComboManager::ShowMeter(bool shown) {
    ComboPanel->SetActive(shown);
    ComboMeterText->Object().SetActive(shown);
    ComboMeterSlider->Object().SetActive(shown);
}
