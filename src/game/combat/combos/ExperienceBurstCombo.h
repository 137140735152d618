#pragma once

#include "engine/core/Ref.h"
#include "game/combat/combos/BaseComboEffect.h"

/// Gives extra experience for the last kill, more for a longer combo.
class ExperienceBurstCombo : public ComboManager::BaseComboEffect {
public:
    float PerKillExpMult = 0.05f;  ///< Share of the victim's worth.
    float MaxAdditionalExpMult = 1.0f;

    using BaseComboEffect::StartEffect;
    using BaseComboEffect::StopEffect;
    void StartEffect(const ComboManager::ComboInfo& comboInfo) override;
    /// The effect is instant, so there is nothing to stop.
    void StopEffect(const ComboManager::ComboInfo& /*comboInfo*/) override {}
};
