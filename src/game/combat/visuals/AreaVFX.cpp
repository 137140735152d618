/*
 * Scales a group of particle emitters to a radius. WhenStarted chooses the first radius and
 * collects the emitters from GameObjects. While the effect is active, each step copies the
 * collider's radius or, without a collider, grows the current one. Both paths go through
 * SetRadius, which stores the radius and rescales the emitters.
 */
#include "game/combat/visuals/AreaVFX.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/foundation/registry/GameManager.h"

using namespace Engine;

void AreaVFX::WhenStarted() {
    defaultRadius = StartFromMin ? MinRadius : MaxRadius;
    if (SampleCollider) defaultRadius = SampleCollider->Radius();
    for (const auto& object : GameObjects) {
        if (const auto emitter = object->GetComponent<ParticleEmitter>()) particleSystems.push_back(emitter);
    }
    if (DebugLog_AreaVFX && Game::Managers::GameManager::ShowDebugs) Log::Info("AreaVFX {} started", Object().Name());
    // Has to follow the loop above, because SetRadius reaches only emitters already collected.
    SetRadius(defaultRadius);
    effectIsActive = true;
}

void AreaVFX::EachStep() {
    // This override replaces the inherited step, so it must make the expiry check itself.
    CheckAutoStop();
    if (!effectIsActive) return;
    if (SampleCollider) {
        SetRadius(SampleCollider->Radius());
    } else if (GrowPerSecond != 0 && currRadius >= MinRadius && currRadius <= MaxRadius) {
        // The range is checked before growing: with a maximum of 5, a step of 0.2 from 4.9 gives
        // 5.1, and growth then ends.
        SetRadius(currRadius + GrowPerSecond * Time::Delta());
    }
}

void AreaVFX::SetRadius(float radius) {
    currRadius = radius;
    // At radius 3 a multiplier of 2 gives 6, while 0 gives a scale of 1.
    const auto scaled = [radius](float multiplier) { return multiplier == 0 ? 1.0f : multiplier * radius; };
    const Vec3 scale{scaled(ScaleMultiplier.x), scaled(ScaleMultiplier.y), scaled(ScaleMultiplier.z)};
    for (const auto& emitter : particleSystems) emitter->Object().SetLocalScale(scale);
}

void AreaVFX::ActivateFX() {
    SetRadius(defaultRadius);
}

void AreaVFX::DeactivateFX() {
    StopParticleSystems();
}

void AreaVFX::StopAndClearParticleSystems() {
    StopParticleSystems();
    for (const auto& emitter : particleSystems) emitter->Clear();
}

void AreaVFX::StopParticleSystems() {
    for (const auto& emitter : particleSystems) emitter->Stop();
}
