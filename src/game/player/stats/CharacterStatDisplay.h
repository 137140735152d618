#pragma once

#include "engine/core/Component.h"

namespace Game::Character::Stats {

/// The base of widgets that show a stat.
class CharacterStatDisplay : public Engine::Component {
public:
    float current = 0.0f;
    float max = 100.0f;
    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5f;  ///< Seconds.

    /// The display that woke last.
    static Engine::Ref<CharacterStatDisplay> Instance();

    void Setup(float newMax, float newCurrent);
    void SetCurrent(float value);
    void SetMax(float value);
    void SlowUpdate();
    virtual void UpdateDisplayValue() = 0;
    virtual void OnChanged(float amount) = 0;

    void WhenAwake() override;

private:
    static inline Engine::Ref<CharacterStatDisplay> lastDisplay;
};

}  // namespace Game::Character::Stats
