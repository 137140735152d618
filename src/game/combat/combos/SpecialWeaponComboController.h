#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/combat/combos/ComboManager.h"

namespace Game::Weapons {
class Weapon;
}  // namespace Game::Weapons

/// Starts buffs as a kill combo reaches its thresholds.
class SpecialWeaponComboController : public Engine::Component {
public:
    /// A combo length and the effects that it earns.
    struct ComboEffectTrigger {
        int ComboTriggerMultiplier = 0;
        std::vector<Engine::Ref<ComboManager::BaseComboEffect>> ComboEffects;
    };

    bool DebugLog = false;
    bool WeaponDependent = true;                      ///< Count only kills with LinkedWeapon.
    Engine::Ref<Game::Weapons::Weapon> LinkedWeapon;  ///< The weapon on the same object when empty.
    std::vector<ComboEffectTrigger> comboEffectTriggers;

    void OnCombo(const ComboManager::ComboInfo& comboInfo);
    void StopAllEffects();
    void AutoAllowCombo();
    void DisallowCombo(float cooldown);
    void OnPlayerDie(float deathTime);
    void OnPlayerEnterVehicle(bool isIn);

    void WhenStarted() override;
    void EachFrame() override { AutoAllowCombo(); }

private:
    bool Counts(const ComboManager::ComboInfo& comboInfo) const;

    bool comboAllowed = true;
    float stopCDTime = 0.0f;  ///< When a finisher's pause ends; 0 without one.
};
