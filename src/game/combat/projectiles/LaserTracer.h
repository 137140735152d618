#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Weapons {

class RangedWeapon;

/// Draws a jagged beam along each shot of the gun on the same object.
class LaserTracer : public Engine::Component {
public:
    Engine::Ref<Engine::LineRenderer> LaserPrefab;
    float SegmentLength = 5.0f;  ///< Metres.
    float LaserScatter = 0.2f;   ///< Metres.
    float LifeTime = 0.5f;       ///< Seconds.

    virtual void ShootLaser();
    void LineFromMuzzle(Engine::Ref<Engine::SceneObject> muzzle, Engine::Ref<Engine::LineRenderer>& line);

    void WhenAwake() override;
    void EachFrame() override;
    void WhenDisabled() override;

protected:
    /// Hides the beam once it has been seen for long enough.
    void Expire(Engine::Ref<Engine::LineRenderer> line) const;
    static void Release(Engine::Ref<Engine::LineRenderer>& line);

    Engine::Ref<RangedWeapon> currentRangedWeapon;
    Engine::Ref<Engine::LineRenderer> currentLaser;
    float lastLaserTime = 0.0f;
};

}  // namespace Game::Weapons
