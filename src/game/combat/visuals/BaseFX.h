#pragma once

#include "engine/core/Component.h"

/// A visual effect that runs for a time.
class BaseFX : public Engine::Component {
public:
    bool DebugLog = false;
    float EffectDuration = 5.0f;     ///< Seconds; 0 lasts until stopped.
    bool StackableDuration = false;  ///< A start while active extends the end instead of resetting it.

    bool IsActive() const { return effectIsActive; }

    virtual void StartEffect();
    virtual void StopEffect();
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}

protected:
    bool effectIsActive = false;
    float timeToStop = 0.0f;
};
