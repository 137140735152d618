/*
 * Casts a ray forward from the camera about ten times a second and keeps what it meets. Waking
 * finds the camera and registers it in GlobalVariables, and enabling starts the routine that
 * repeats CastAimRay. The results stay in public fields between casts, so a reader sees the state
 * of the latest cast.
 */
#include "game/camera/CameraWeapon.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/damage/HitEntity.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float CastInterval = 0.1f;  ///< Seconds.

}  // namespace

void CameraWeapon::WhenAwake() {
    _camera = GetComponent<Camera>();
    GlobalVariables::Instance()->SetMainCamera(_camera);
    GlobalVariables::Instance()->SetCameraWeapon(this);
}

void CameraWeapon::WhenEnabled() {
    // The shop switches the camera's object off, which ends the routine.
    if (!casting.IsRunning()) casting = StartRoutine(SlowUpdate());
}

Routine CameraWeapon::SlowUpdate() {
    const Wait waitUpdate = Seconds(CastInterval);
    // The wait comes first, so the aim fields are not refreshed until 0.1 seconds after the start.
    while (true) {
        co_await waitUpdate;
        CastAimRay();
    }
}

void CameraWeapon::CastAimRay() {
    const Ray ray(Object().Position(), Object().Forward());
    const Vec3 farEnd = ray.At(_camera->FarPlane);
    // ikAim goes to the far end even when the ray hits something nearer; pointAim takes the hit.
    if (ikAim) ikAim->SetPosition(farEnd);

    const auto hit = Physics::Raycast(ray, _camera->FarPlane, maskHit);
    pointAim = hit ? hit->Point : farEnd;
    if (!hit) return;
    lastHitObject = hit->Object;
    IsHitEntity = lastHitObject->GetComponent<Game::Character::CharacterController::HitEntity>() != nullptr;
}

}  // namespace Kr::Scripts
