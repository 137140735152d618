/*
 * Declares an area that keeps its start radius apart from its current one, so that it can be
 * activated repeatedly.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/areas/EffectArea.h"

/// An area whose sphere grows or shrinks while it is active.
class EffectGrowingArea : public EffectArea {
public:
    bool DebugLog_EGArea = false;
    float MinRadius = 1.0f;
    float MaxRadius = 1.0f;
    // Per second; a negative value shrinks the sphere and 0 keeps its size.
    float GrowPerSecond = 0.0f;  ///< Metres.
    bool StartFromMin = true;

    using EffectArea::Activate;
    void Activate() override;
    void SetAreaRadius(float radius);
    void AutoChangeSize();

    void WhenAwake() override;
    void EachStep() override;

protected:
    // Set on waking and restored by Activate.
    float defaultRadius = 0.0f;
    float currRadius = 0.0f;
    Engine::Ref<Engine::SphereCollider> sphereTriggerCollider;
};
