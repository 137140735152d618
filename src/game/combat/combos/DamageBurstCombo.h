#pragma once

#include "engine/core/Ref.h"
#include "game/combat/combos/BaseComboEffect.h"

namespace Game::Weapons {
class Weapon;
}  // namespace Game::Weapons

/// Raises the damage of the controller's weapon with each stack.
class DamageBurstCombo : public ComboManager::BaseComboEffect {
public:
    float DamagePercentPerStack = 10.0f;

    void WhenStarted() override;

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    Engine::Ref<Game::Weapons::Weapon> linkedWeapon;
    float originalDamage = 0.0f;
};
