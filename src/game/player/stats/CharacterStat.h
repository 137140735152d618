#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::Character::Stats {

class CharacterStatDisplay;

/// An amount between zero and a maximum that refills by itself: health, stamina, armour.
class CharacterStat {
public:
    static constexpr float SlowUpdatePeriod = 1.0f;  ///< Seconds between display refreshes while refilling.

    std::string Name;
    float Max = 100.0f;
    float Current = 0.0f;
    float RegenPerSecond = 0.0f;  ///< Call UpdateRegenModifier after changing it.
    Engine::Ref<CharacterStatDisplay> StatDisplay;

    /// Fills the stat up.
    void Setup();
    void Setup(float current, float max);
    /// Adds the amount and lets the display react to the change.
    void Change(float amount);
    /// Adds the amount quietly.
    void SetAmount(float amount);
    void Set(float value);

    /// The amount regained in one physics step.
    float RegenModifier();
    void UpdateRegenModifier();
    /// The owner calls this from its physics step.
    void DoFixedUpdate();
    void SlowUpdate();

private:
    void RefreshDisplay() const;

    float regenStore = 0.0f;
    const CharacterStat* slowUpdateOwner = nullptr;  ///< A copy must not refresh its original.
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Character::Stats
