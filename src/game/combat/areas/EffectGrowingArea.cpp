/*
 * Resizes the sphere of an active area step by step. Each activation starts again from the radius
 * chosen on waking.
 */
#include "game/combat/areas/EffectGrowingArea.h"

#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

void EffectGrowingArea::WhenAwake() {
    EffectArea::WhenAwake();
    sphereTriggerCollider = TriggerCollider.As<SphereCollider>();
    currRadius = defaultRadius = StartFromMin ? MinRadius : MaxRadius;
    SetAreaRadius(currRadius);
}

void EffectGrowingArea::EachStep() {
    EffectArea::EachStep();
    if (effectIsActive) AutoChangeSize();
}

void EffectGrowingArea::Activate() {
    // Reset first, or a pooled area would catch everyone within the radius that it reached last time.
    currRadius = defaultRadius;
    SetAreaRadius(currRadius);
    EffectArea::Activate();
}

void EffectGrowingArea::SetAreaRadius(float radius) {
    if (sphereTriggerCollider) sphereTriggerCollider->SetRadius(radius);
}

void EffectGrowingArea::AutoChangeSize() {
    // The check precedes the change, so the last step may pass the limit: with a maximum of 5, a
    // rate of 10 and a step of 0.02 seconds, 4.9 becomes 5.1 and stays there.
    if (GrowPerSecond == 0 || currRadius < MinRadius || currRadius > MaxRadius) return;
    currRadius += GrowPerSecond * Time::Delta();
    SetAreaRadius(currRadius);
}
