#pragma once

#include "engine/core/Component.h"

class BaseFX;

/// A timed effect that can stack, with an optional visual.
class BaseBuff : public Engine::Component {
public:
    bool DebugLog = false;
    int MaxStacks = 1;
    float EffectDuration = 5.0f;     ///< Seconds; 0 lasts until stopped.
    bool StackableDuration = false;  ///< A start while active extends the end instead of resetting it.
    Engine::Ref<BaseFX> VFX;

    bool IsActive() const { return effectIsActive; }

    virtual void StartEffect();
    virtual void StopEffect();
    void CheckAutoStop();

protected:
    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}

    bool effectIsActive = false;
    float timeToStop = 0.0f;
    int currStacks = 0;
};
