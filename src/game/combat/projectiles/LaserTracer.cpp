/*
 * Draws a scattered line from the muzzle after each attack of the weapon. The attack event builds
 * the points and notes the time, EachFrame clears them when the beam's life is over, and disabling
 * returns the line to the pool. One line renderer is borrowed at the first shot and reused until
 * then.
 */
#include "game/combat/projectiles/LaserTracer.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/foundation/pool/PoolManager.h"

using namespace Engine;
using Game::GlobalComponent::PoolManager;

namespace Game::Weapons {

namespace {

constexpr float OpenBeamLength = 100.0f;  ///< Metres, for a shot without an end point.

}  // namespace

void LaserTracer::WhenAwake() {
    currentRangedWeapon = GetComponent<RangedWeapon>();
    currentRangedWeapon->AfterAttackEvent.Add(this, [this] {
        ShootLaser();
        lastLaserTime = Time::Now();
    });
}

void LaserTracer::EachFrame() {
    Expire(currentLaser);
}

void LaserTracer::WhenDisabled() {
    Release(currentLaser);
}

void LaserTracer::ShootLaser() {
    if (IsActiveAndEnabled()) LineFromMuzzle(currentRangedWeapon->Muzzle, currentLaser);
}

void LaserTracer::LineFromMuzzle(Ref<SceneObject> muzzle, Ref<LineRenderer>& line) {
    if (!line) line = PoolManager::Instance()->GetFromPool(LaserPrefab);
    const Ray beam{muzzle->Position(), currentRangedWeapon->LastHitDirectionVector};
    const Vec3 end = currentRangedWeapon->LastHitPosition;
    // A hit position of zero means that the shot has no end point.
    const float length = end == Vec3::Zero ? OpenBeamLength : Vec3::Distance(beam.Origin, end);

    line->Points = {beam.Origin};
    // The scatter applies only between the ends. A 12 metre beam with segments of 5 has points at
    // 0, 5, 10 and 12, and only the middle two are shifted. A segment length of zero or less skips
    // the loop, which would otherwise never end.
    for (float along = SegmentLength; along > 0 && along < length; along += SegmentLength) {
        const float right = Random::Range(-LaserScatter, LaserScatter);
        const float up = Random::Range(-LaserScatter, LaserScatter);
        line->Points.push_back(beam.At(along) + muzzle->DirectionToWorld({right, up, 0}));
    }
    line->Points.push_back(beam.At(length));
}

void LaserTracer::Expire(Ref<LineRenderer> line) const {
    // Only the points are cleared. The line stays borrowed for the next shot.
    if (line && Time::Now() > lastLaserTime + LifeTime) line->Points.clear();
}

void LaserTracer::Release(Ref<LineRenderer>& line) {
    if (!line) return;
    // Emptied first, so the next borrower does not show the old beam.
    line->Points.clear();
    // Without a pool the line is simply let go.
    if (const auto pool = PoolManager::Instance()) pool->ReturnToPool(line);
    line = nullptr;
}

}  // namespace Game::Weapons
