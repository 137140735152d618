/*
 * Turns shots into ray casts and reports what they met as a CastResult. Every shot ends in
 * CastWithRay, which sorts the hit into nothing, an obstacle or an enemy. A shot from the camera
 * takes two rays: one from the weapon camera finds the point aimed at, and a second from the
 * weapon towards that point decides what is hit. Besides casting, the component eases the rope's
 * aim point towards the crosshair each frame and loads, flips and stores the auto-aim option.
 */
#include "game/combat/ranged/TargetManager.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Toggle.h"
#include "game/camera/CameraWeapon.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/HitBoxes.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/damage/VehicleStatus.h"

using namespace Engine;
using Kr::Scripts::GlobalVariables;

namespace Game::Character::CharacterController {

namespace {

/// Lets a shot that met a vehicle go on into whoever sits in it or stands right behind it.
void PierceVehicle(CastResult& result) {
    // Starts at the point of impact and looks along the shot for characters only. A find replaces
    // the position and the entity; the object, normal and ray length remain those of the vehicle.
    const auto hit = Physics::Raycast({result.HitPosition, result.HitVector}, TargetManager::VehiclePierceRange,
                                      Weapons::CharacterLayerMask());
    const auto behind = hit ? hit->Object->GetComponent<HitEntity>() : nullptr;
    if (!behind) return;
    result.HitPosition = hit->Point;
    result.HitEntity = behind;
}

}  // namespace

void TargetManager::WhenStarted() {
    player = GlobalVariables::Instance()->MainCharacter();
    if (!Camera) Camera = GlobalVariables::Instance()->MainCamera();
    LoadAutoAim();
}

void TargetManager::EachFrame() {
    // Covers a share of the remaining way: at speed 1 and a frame of 0.02 seconds, 2 percent of
    // it.
    ropeAimPosition = Vec3::Lerp(ropeAimPosition, crosshairImagePosition, autoAimPositioningSpeed * Time::Delta());
}

Engine::Camera& TargetManager::View() const {
    return Camera ? *Camera : *GlobalVariables::Instance()->MainCamera();
}

// Turns the offset from the target's axes to world axes; without a target it is zero.
Vec3 TargetManager::TargetLocalOffset() const {
    return AutoAimTarget ? AutoAimTarget->DirectionToWorld(autoAimOffset) : Vec3::Zero;
}

CastResult TargetManager::CastWithRay(Ref<HitEntity> owner, const Ray& ray, float maxDistance) {
    // Zero or less means as far as the camera can see.
    if (maxDistance <= 0) maxDistance = View().FarPlane;
    const auto hit = Physics::Raycast(ray, maxDistance, ShootingLayerMask);

    CastResult result;
    result.HitVector = ray.Direction;
    result.TargetType = hit ? TargetType::Default : TargetType::None;
    // A miss still gets an end point, at full range, and a normal that faces back along the ray.
    result.HitPosition = hit ? hit->Point : ray.At(maxDistance);
    result.HitNormalVector = hit ? hit->Normal : -ray.Direction;
    result.RayLength = hit ? hit->Distance : maxDistance;
    if (!hit) return result;

    result.TargetObject = hit->Object;
    const auto entity = hit->Object->GetComponent<HitEntity>();
    // The shooter's own body counts as a plain obstacle, with no entity reported.
    if (!entity || entity == owner) return result;
    result.HitEntity = entity;
    // The dead and the friendly are reported as the entity hit, but the target type stays Default,
    // so check the type before treating a hit as one on an enemy.
    if (entity->IsDead() || Weapons::IsFriendly(owner, entity)) return result;

    result.TargetType = TargetType::Enemy;
    if (entity.Is<Vehicle::VehicleStatus>()) PierceVehicle(result);
    return result;
}

CastResult TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vec3 scatter, Vec3& shotDirection,
                                          float maxShotDistance, Ref<Weapons::RangedWeapon> weapon,
                                          bool humanoidShoot) {
    // Falls back on the hero's current weapon, which must then be a ranged one, as it is used
    // without a further check.
    if (!weapon) weapon = player->WeaponController()->CurrentWeapon().As<Weapons::RangedWeapon>();
    const SceneObject& muzzle = weapon->Muzzle ? *weapon->Muzzle : weapon->Object();
    const SceneObject& eye = GlobalVariables::Instance()->CameraWeapon()->Object();
    const auto aimed = Physics::Raycast({eye.Position(), eye.Forward()}, View().FarPlane, ShootingLayerMask);

    // A person's shot starts beside the body, so that a muzzle poking through a wall does not shoot from behind it.
    Vec3 origin = muzzle.Position();
    if (humanoidShoot) {
        const SceneObject& body = owner->Object();
        // Keeps only the muzzle's sideways offset: a muzzle at (0.3, 1.4, 0.8) in the body's axes,
        // with a hold height of 1, gives (0.3, 1, 0).
        origin = body.PointToWorld({body.PointToLocal(origin).x, HumanoidWeaponHoldPosition.y, 0});
    }

    Vec3 direction = View().Object().Forward();
    if (aimed) {
        const Vec3 toAimed = (aimed->Point - origin).Normalized();
        // An aimed point behind the muzzle would send the shot backwards, so the camera's own
        // direction is kept there unless the weapon ignores the muzzle.
        if (weapon->IgnoreMuzzleDirection || Vec3::Dot(toAimed, muzzle.Forward()) >= 0) direction = toAimed;
    }
    // Scatter is added to a unit vector, so 0.1 sideways turns the shot by nearly 6 degrees.
    shotDirection = (direction + scatter).Normalized();

    CastResult result = CastWithRay(owner, {origin, shotDirection}, maxShotDistance);
    // The normal is that of the surface under the camera's aim, not of the one the shot met, and
    // zero if the camera's ray met nothing.
    result.HitNormalVector = aimed ? aimed->Normal : Vec3::Zero;
    return result;
}

CastResult TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vec3 scatter, Ref<Weapons::RangedWeapon> weapon) {
    Vec3 direction;
    // Without a weapon the range is 0, which CastWithRay takes as the camera's far plane.
    return ShootFromCamera(owner, scatter, direction, weapon ? weapon->AttackDistance : 0.0f, weapon, false);
}

CastResult TargetManager::ShootAt(Ref<HitEntity> owner, Vec3 direction, float maxDistance) {
    return ShootFromAt(owner, owner->Object().Position() + HumanoidWeaponHoldPosition, direction, maxDistance);
}

CastResult TargetManager::ShootFromAt(Ref<HitEntity> owner, Vec3 fromPos, Vec3 direction, float maxDistance) {
    return CastWithRay(owner, {fromPos, direction}, maxDistance);
}

Ray TargetManager::GetCameraScreenPointToRay() const {
    // Projects the weapon camera's aim point onto the screen and back, giving the view's ray
    // through that point.
    return View().ScreenRay(View().WorldToScreen(GlobalVariables::Instance()->CameraWeapon()->pointAim).XY());
}

void TargetManager::LoadAutoAim() {
    UseAutoAim = BaseProfile::ResolveValue(AutoAimKey, true);
    if (AutoAimToggle) AutoAimToggle->SetOnSilently(UseAutoAim);
}

void TargetManager::ChangeAutoAim() {
    UseAutoAim = !UseAutoAim;
    // Set silently, since a toggle that reported the change could call back here and flip the
    // option again.
    if (AutoAimToggle) AutoAimToggle->SetOnSilently(UseAutoAim);
    SaveAutoAim();
}

void TargetManager::SaveAutoAim() {
    BaseProfile::StoreValue(UseAutoAim, AutoAimKey);
}

}  // namespace Game::Character::CharacterController
