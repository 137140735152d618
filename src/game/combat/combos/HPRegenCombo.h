#pragma once

#include "engine/core/Ref.h"
#include "game/combat/combos/BaseComboEffect.h"

/// Heals the hero at once, more for a longer combo.
class HPRegenCombo : public ComboManager::BaseComboEffect {
public:
    float PerKillHPRegen = 0.05f;  ///< Share of full health.
    float MaxAdditionalHPRegen = 0.5f;

    using BaseComboEffect::StartEffect;
    using BaseComboEffect::StopEffect;
    void StartEffect(const ComboManager::ComboInfo& comboInfo) override;
    /// The effect is instant, so there is nothing to stop.
    void StopEffect(const ComboManager::ComboInfo& /*comboInfo*/) override {}
};
