#pragma once

#include "engine/core/Component.h"

/// Something that runs from its start until it is stopped or its time is up.
class TimedEffect : public Engine::Component {
public:
    bool DebugLog = false;
    float EffectDuration = 5.0f;     ///< Seconds; 0 lasts until stopped.
    bool StackableDuration = false;  ///< A start while active extends the end instead of resetting it.

    bool IsActive() const { return effectIsActive; }
    virtual void StartEffect();
    virtual void StopEffect();
    void CheckAutoStop();

    void EachStep() override { CheckAutoStop(); }

protected:
    bool effectIsActive = false;
    float timeToStop = 0.0f;  ///< Game time; 0 while no end is set.
};
