/*
 * Keeps a wheel's visible model on its physics wheel, changes the physics radius while the wheel
 * hangs, and manages a pooled skid trail. The pose is copied each frame, while the radius is
 * adjusted through a slow update that the physics steps drive. WhenAwake must run first, because
 * it records the starting radius that later changes are measured from.
 */
#include "game/vehicles/rigs/SimpleWheelController.h"

#include "engine/core/Time.h"
#include "engine/physics/Wheel.h"
#include "engine/render/TrailRenderer.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/vehicles/Driving.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::SlowUpdateProc;

namespace {

constexpr float RadiusPeriod = 0.1f;  // Seconds.
constexpr float MaxSwell = 1.4f;
constexpr float TrailLift = 0.101f;  // Metres above the ground.

}  // namespace

void SimpleWheelController::WhenAwake() {
    // Parts set by hand win; the first child and the wheel on this object are only fallbacks.
    if (!WheelModel && Object().ChildCount() > 0) WheelModel = Object().Child(0);
    if (!Wheel) Wheel = GetComponent<Engine::Wheel>();
    if (Wheel) startWheelRadius = Wheel->Radius;
    // A wheel of radius 0.4 may swell to about 0.56.
    maxWheelRadius = startWheelRadius * MaxSwell;
    slowUpdateProc = SlowUpdateProc([this] { AdjustRadius(); }, RadiusPeriod);
}

void SimpleWheelController::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

/// A hanging wheel swells until it finds the ground, which frees a car that is stuck on its belly.
void SimpleWheelController::AdjustRadius() {
    // Bike wheels and pose-only wheels keep their radius, though EachFrame still moves their
    // models.
    if (updatePoseWheelOnly || IsBikeWheel || !Wheel) return;
    if (Wheel->IsGrounded()) {
        // Shrinking uses twice the growing rate and is clamped, so the radius never ends below its
        // start.
        if (Wheel->Radius > startWheelRadius)
            Wheel->Radius = std::max(startWheelRadius, Wheel->Radius - 2 * Time::Delta());
    } else if (Wheel->Radius < maxWheelRadius) {
        Wheel->Radius += Time::Delta();
    }
}

void SimpleWheelController::EachFrame() {
    if (!WheelModel || !Wheel) return;
    const Pose hub = Wheel->WorldPose();
    const bool onFork = IsBikeWheel && WheelPoint;
    // On a fork only the height comes from the physics wheel: with WheelPoint at (1, 0.6, 3) and
    // the hub at height 0.45, the model goes to (1, 0.45, 3).
    WheelModel->SetPose(onFork ? WheelPoint->Position().WithY(hub.Position.y) : hub.Position, hub.Rotation);
}

void SimpleWheelController::TrailEnable(bool value) {
    if (!instancedTrail) {
        if (!trailGraphic) return;
        instancedTrail = PoolManager::Instance()->GetFromPool(trailGraphic);
        Driving::Mount(*instancedTrail, Object());
        instancedTrail->SetLocalEuler({90, 0, 0});
        // A pooled trail may still hold points from its last use, which would otherwise show up
        // here.
        ClearTrail();
    }
    if (value && Wheel->IsGrounded()) instancedTrail->SetPosition(Wheel->GroundHit()->Point + Vec3::Up * TrailLift);
    Driving::EmitTrail(*instancedTrail, value);
}

void SimpleWheelController::ClearTrail() {
    if (instancedTrail) instancedTrail->GetComponentInChildren<TrailRenderer>()->Clear();
}

void SimpleWheelController::Deinit() {
    // The exchange empties the reference, so a second call does nothing and the next TrailEnable
    // takes a new trail.
    if (instancedTrail) PoolManager::Instance()->ReturnToPool(std::exchange(instancedTrail, nullptr));
}

void SimpleWheelController::ResetWheelCollider() {
    // Before WhenAwake the stored radius is still 0, and writing it would flatten the wheel.
    if (Wheel && HasWoken()) Wheel->Radius = startWheelRadius;
}

}  // namespace Game::Vehicle
