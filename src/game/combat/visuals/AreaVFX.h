#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/combat/visuals/BaseFX.h"

/// Particles scaled to the radius of an area.
class AreaVFX : public BaseFX {
public:
    bool DebugLog_AreaVFX = false;
    std::vector<Engine::Ref<Engine::SceneObject>> GameObjects;
    Engine::Vec3 ScaleMultiplier{1.0f, 1.0f, 1.0f};      ///< An axis at 0 is left unscaled.
    Engine::Ref<Engine::SphereCollider> SampleCollider;  ///< When set, its radius is followed instead of growing.
    float MinRadius = 1.0f;
    float MaxRadius = 1.0f;
    float GrowPerSecond = 0.0f;  ///< Metres.
    bool StartFromMin = true;

    void ActivateFX() override;
    void DeactivateFX() override;
    void StopAndClearParticleSystems();
    void StopParticleSystems();

    void WhenStarted() override;
    void EachStep() override;

private:
    void SetRadius(float radius);

    std::vector<Engine::Ref<Engine::ParticleEmitter>> particleSystems;
    float defaultRadius = 0.0f;
    float currRadius = 0.0f;
};
