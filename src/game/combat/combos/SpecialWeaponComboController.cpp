/*
 * Turns combo events into running effects. Start-up subscribes to either the per-weapon or the
 * overall combo event; an event that counts updates the meter and starts the effects of the
 * triggers it has reached. A finisher stops the running effects and closes the controller for its
 * duration, after which the per-frame check reopens it and resets the weapon combo. The hero's
 * death and his vehicle event stop the effects too.
 */
#include "game/combat/combos/SpecialWeaponComboController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/combos/BaseComboEffect.h"
#include "game/combat/weapons/Weapon.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/body/PlayerManager.h"

using namespace Engine;
using Game::Character::CharacterController::PlayerDieManager;
using Game::Character::CharacterController::PlayerManager;

void SpecialWeaponComboController::WhenStarted() {
    if (const auto combos = ComboManager::Instance()) {
        (WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent)
            .Add(this, &SpecialWeaponComboController::OnCombo);
    }
    if (WeaponDependent && !LinkedWeapon) LinkedWeapon = GetComponent<Game::Weapons::Weapon>();
    if (WeaponDependent && !LinkedWeapon) {
        // stopCDTime is still 0 here, so AutoAllowCombo does not lift this block by itself.
        comboAllowed = false;
        if (DebugLog) Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
    }

    if (const auto deaths = PlayerDieManager::Instance())
        deaths->PlayerDiedEvent.Add(this, &SpecialWeaponComboController::OnPlayerDie);
    const auto manager = PlayerManager::Instance();
    if (!manager || !manager->Player) return;
    // The hero has one such handler, and the last controller to start takes it.
    manager->Player->PlayerGetInOutVehicleEvent.Clear();
    manager->Player->PlayerGetInOutVehicleEvent.Add(this, &SpecialWeaponComboController::OnPlayerEnterVehicle);
}

bool SpecialWeaponComboController::Counts(const ComboManager::ComboInfo& comboInfo) const {
    if (!comboAllowed) return false;
    return !WeaponDependent || (LinkedWeapon && LinkedWeapon->WeaponNameInList == comboInfo.WeaponNameInList);
}

void SpecialWeaponComboController::OnCombo(const ComboManager::ComboInfo& comboInfo) {
    const auto combos = ComboManager::Instance();
    if (!Counts(comboInfo)) return combos->HideComboMeter();

    const std::string kind = combos->NameOf(comboInfo.WeaponNameInList);
    if (DebugLog) Log::Info("X{} COMBO with {}!", comboInfo.ComboMultiplier, kind);
    combos->UpdateComboMeter(comboInfo.ComboMultiplier,
                             WeaponDependent && !LinkedWeapon->Name.empty() ? LinkedWeapon->Name : kind);

    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        // A threshold is met from its own value up: at multiplier 5, triggers of 3 and 5 start and
        // one of 8 is skipped. A trigger already met starts its effects again on each later event
        // that counts.
        if (trigger.ComboTriggerMultiplier > comboInfo.ComboMultiplier) continue;
        for (const auto& effect : trigger.ComboEffects) {
            if (effect->IsFinisher) {
                // The sweep comes before StartEffect, or it would stop the finisher as well.
                // Effects later in the lists still start on this event, because comboAllowed is
                // read only on entry.
                StopAllEffects();
                DisallowCombo(effect->EffectDuration);
            }
            effect->StartEffect(comboInfo);
        }
    }
}

void SpecialWeaponComboController::StopAllEffects() {
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        for (const auto& effect : trigger.ComboEffects) effect->StopEffect();
    }
}

void SpecialWeaponComboController::AutoAllowCombo() {
    // A 4 second finisher at time 100 stores 104, and the first frame at or after 104 reopens the
    // combo. Clearing the time makes that happen once.
    if (stopCDTime == 0 || Time::Now() < stopCDTime) return;
    stopCDTime = 0;
    comboAllowed = true;
    if (const auto combos = ComboManager::Instance()) {
        combos->ResetWeaponCombo();
        combos->HideComboMeter();
    }
}

void SpecialWeaponComboController::DisallowCombo(float cooldown) {
    stopCDTime = Time::Now() + cooldown;
    comboAllowed = false;
}

void SpecialWeaponComboController::OnPlayerDie(float /*deathTime*/) {
    StopAllEffects();
}

void SpecialWeaponComboController::OnPlayerEnterVehicle(bool /*isIn*/) {
    StopAllEffects();
}
