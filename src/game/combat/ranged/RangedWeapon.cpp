/*
 * Takes a gun from the trigger to the impact. An attack calls PrepareAttack, which asks
 * GetRangedAttackState for leave, spends a round and raises the attack events. Each pellet is then
 * cast through TargetManager and handed to ResolvePellet for damage, impact, sound and tracer.
 * Init and DeInit enclose the time with one owner: the first sets up tracer, animations and
 * reserve, the second ends a running reload and discharges the gun before the base class cleans
 * up.
 */
#include "game/combat/ranged/RangedWeapon.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEmitter.h"
#include "game/camera/CameraWeapon.h"
#include "game/combat/ranged/TargetManager.h"
#include "game/combat/shots/TraceSFX.h"
#include "game/combat/shots/WeaponManager.h"
#include "game/combat/weapons/HitBoxes.h"
#include "game/combat/weapons/IHitable.h"
#include "game/combat/weapons/WeaponEvents.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/factions/EntityManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/ui/hud/HUDManager.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "packages/events/Bus.h"

using namespace Engine;
using namespace Game::Character::CharacterController;
using Game::GlobalComponent::PoolManager;
using Kr::Scripts::GlobalVariables;

namespace Game::Weapons {

namespace {

constexpr float PropPush = 5.0f;
constexpr float ImpactLifetime = 2.0f;  ///< Seconds.

void SetShootingPose(Ref<HitEntity> owner, bool shooting) {
    // Owners without this controller, or without an animator on it, simply have no shooting pose
    // to set.
    const auto mover = owner ? owner->GetComponent<Kr::Scripts::KrCharacterController>() : nullptr;
    if (mover && mover->MainAnimator) mover->MainAnimator->SetBool("Shoot", shooting);
}

}  // namespace

void RangedWeapon::WhenStarted() {
    Weapon::WhenStarted();
    // The tangent is the radius of the scatter circle at a distance of one, so it can be added to
    // a direction of unit length. An angle of 3 degrees gives about 0.052, or some 5 metres at
    // 100.
    maxScatterRadius = std::tan(ScatterAngle * Math::DegToRad);
    if (DebugLog) Log::Info("{} scatters up to {}", Object().Name(), maxScatterRadius);

    if (!Muzzle) Muzzle = Object().FindChild(MuzzleName);
    if (!Muzzle) Log::Error("Can't find Muzzle");
    Archetype = WeaponArchetype::Ranged;
    if (WeaponObjects.empty()) WeaponObjects = {Object()};
}

void RangedWeapon::Init() {
    Weapon::Init();
    CreateTracer();
    // Detached, the bullet streak no longer moves with the gun after it leaves; DeInit puts it
    // back under the tracer.
    if (bulletTracer) bulletTracer->Object().SetParent(nullptr);
    shootingController = CloneForOwner(shooting);
    if (reload && WeaponOwner()) reload->Init(WeaponOwner()->Object());

    // A pooled gun that the hero once carried must not go on drawing from his reserve.
    if (player && !WeaponOwner().Is<Player>()) AmmoContainer = nullptr;
    BindReserve();
    if (IsCartridgeEmpty()) RechargeFinish();
    if (ammoTransform) ammoTransform->SetActive(true);
}

void RangedWeapon::DeInit() {
    // Pending routines and delayed calls go first, so that none of them acts on the gun once it is
    // put away.
    StopAllRoutines();
    CancelDelayedCalls();
    AmmoChangedEvent.Clear();
    RechargeStartedEvent.Clear();
    // Finished first, or hiding the gun would load rounds that the saved reserve no longer holds.
    if (IsRecharging()) RechargeFinish();
    Discharge();
    Weapon::DeInit();
    if (bulletTracer && tracerShoot) bulletTracer->Object().SetParent(tracerShoot->Object());
}

void RangedWeapon::WhenDisabled() {
    if (IsRecharging()) RechargeFinish();
}

void RangedWeapon::EachFrame() {
    // Each state query renews LastGetStateTime, so a big gun stays visible for a second after the
    // trigger was last tried. During a reload its visibility is left alone.
    if (BigGun && !IsRecharging()) ShowWeaponObjects(Time::Now() - LastGetStateTime <= TimeToDisableBigGunModel);
}

void RangedWeapon::ShowWeaponObjects(bool shown) {
    for (const auto& part : WeaponObjects) {
        if (part) part->SetActive(shown);
    }
}

void RangedWeapon::CreateTracer() {
    // An existing tracerShoot means an earlier Init already took one from the pool. A prefab with
    // TraceSFX is not held here either; MakeShootTrace then asks WeaponManager for the trace.
    if (tracerShoot || !Tracer || Tracer->GetComponent<TraceSFX>()) return;
    const auto instance = PoolManager::Instance()->GetFromPool(Tracer);
    instance->SetParent(Object(), Keep::LocalPose);
    instance->SetLocalScale(Tracer->LocalScale() * scaleTracer);
    tracerShoot = instance->GetComponent<ParticleEmitter>();
    if (const auto bullet = instance->FindChild("bullet_trace")) bulletTracer = bullet->GetComponent<ParticleEmitter>();
}

SceneObject& RangedWeapon::MuzzleOrSelf() const {
    return Muzzle ? *Muzzle : Object();
}

// The weapon must have an owner, whose forward direction is read even when the camera's ray
// replaces it; both callers check this first. When no camera is found, the ray from the muzzle
// stays in use.
Ref<HitEntity> RangedWeapon::EntityInSights(bool fromCamera) const {
    Ray sights{MuzzleOrSelf().Position(), WeaponOwner()->Object().Forward()};
    if (const auto camera = fromCamera ? GlobalVariables::Instance()->CameraWeapon() : nullptr) {
        sights = {camera->Object().Position(), camera->Object().Forward()};
    }
    const auto hit = Physics::Raycast(sights, AttackDistance, CharacterLayerMask());
    return hit ? hit->Object->GetComponent<HitEntity>() : nullptr;
}

// Asking for the state is not a pure read: it renews the time that keeps a big gun visible, and on
// an empty cartridge it may start a reload.
RangedAttackState RangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Time::Now();
    // Tested before cooldown and reload, so a friend in the sights is reported during those as
    // well.
    if (WeaponOwner() && Muzzle && IsFriendly(EntityInSights(static_cast<bool>(player)), WeaponOwner())) {
        return RangedAttackState::ShootInFriendly;
    }
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging()) return RangedAttackState::Recharge;
    if (!IsCartridgeEmpty()) return RangedAttackState::Shoot;

    CheckRecharge();
    // A gun that runs on stamina answers Idle here even if a reload has begun.
    return IsRecharging() && EnergyCost == 0 ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

bool RangedWeapon::PrepareAttack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    // The delay runs down only while the trigger is held, by one frame per call. With 0.25 seconds
    // left and frames of 0.1, three calls are refused (0.15, 0.05, -0.05) and the fourth fires.
    if (currentDelayAttack > 0) {
        currentDelayAttack -= Time::Delta();
        return false;
    }
    lastAttackTime = Time::Now();
    // Spent after the last refusal, so a blocked attack costs nothing, and before the events, so
    // their listeners see the new count.
    ChangeAmmo(-1);

    if (shootingController && WeaponOwner()) {
        shootingController->Init(WeaponOwner()->Object());
        shootingController->Play();
        shootingController->SetVector2(aimingNormailize);
    }
    PerformAttackEvent.Raise(this);
    PlayFeedback(attackPlayer);
    ::Events::Bus::Raise(WeaponAttackEvent{this});
    return true;
}

// Gives an offset across the line of fire, to be added to a direction: the angle picks the side
// and the length how far out. A random value of 0.5 yields 0.25 of maxScatterRadius, before the
// hero's scatter stat scales it.
Vec3 RangedWeapon::GetScatterVector() const {
    if (ScatterAngle == 0) return {};
    // Squaring gathers the shots around the centre.
    float length = Math::Square(Random::Value()) * maxScatterRadius;
    const float angle = Random::Range(0.0f, 360.0f) * Math::DegToRad;
    if (player) length *= player->stats.GetPlayerStat(Character::Stats::StatsList::ScatterBullets);

    // Without a muzzle the owner's axes are preferred to the weapon's own, which come last.
    const SceneObject& frame = !Muzzle && WeaponOwner() ? WeaponOwner()->Object() : MuzzleOrSelf();
    return (frame.Up() * std::sin(angle) + frame.Right() * std::cos(angle)) * length;
}

int RangedWeapon::PelletCount() const {
    return RangedWeaponType == Weapons::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
}

void RangedWeapon::Attack(Ref<HitEntity> owner) {
    const auto targeting = TargetManager::Instance();
    const bool fires = PrepareAttack() && targeting;
    // Set on a refused attack too, so that the pose ends when the gun stops firing.
    SetShootingPose(owner, fires);
    if (!fires) return;

    // One round was spent for the whole shot; each pellet draws its own scatter and may hit
    // something different.
    for (int pellet = 0; pellet < PelletCount(); ++pellet) {
        Vec3 direction;
        const CastResult result =
            targeting->ShootFromCamera(owner, GetScatterVector(), direction, AttackDistance, this, true);
        ResolvePellet(owner, result, direction);
        if (result.TargetType == TargetType::Enemy) OnShootAlarm(owner, result.HitEntity);
    }
    KickTheCrosshair(owner);
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Vec3 direction) {
    const auto targeting = TargetManager::Instance();
    if (!PrepareAttack() || !targeting) return;

    for (int pellet = 0; pellet < PelletCount(); ++pellet) {
        const Vec3 scattered = direction + GetScatterVector();
        const CastResult result = Muzzle ? targeting->ShootFromAt(owner, Muzzle->Position(), scattered, AttackDistance)
                                         : targeting->ShootAt(owner, scattered, AttackDistance);
        ResolvePellet(owner, result, scattered);
        OnShootAlarm(owner, result.HitEntity);
    }

    KickTheCrosshair(owner);
}

void RangedWeapon::KickTheCrosshair(Ref<HitEntity> owner) const {
    // A shotgun set to no pellets fires nothing, so the crosshair stays still.
    if (PelletCount() > 0 && owner.Is<Kr::Scripts::KrCharacter>() &&
        owner == GlobalVariables::Instance()->MainCharacter()) {
        if (const auto hud = Kr::Scripts::HUDManager::Instance()) hud->ShootRequest();
    }
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) {
    if (!victim) return;
    Attack(owner, Muzzle ? (AimPointOf(victim) - Muzzle->Position()).Normalized()
                         : victim->Object().Position() - owner->Object().Position());
}

void RangedWeapon::AttackTargetPoint(Ref<HitEntity> owner, Vec3 target) {
    Attack(owner, target - MuzzleOrSelf().Position());
}

void RangedWeapon::ResolvePellet(Ref<HitEntity> owner, const CastResult& result, Vec3 direction) {
    // Both parts are needed, as an enemy result without an entity has nobody to take the damage.
    const bool hitsEnemy = result.TargetType == TargetType::Enemy && result.HitEntity;
    const bool hitsVehicle = result.HitEntity.Is<Vehicle::VehicleStatus>();
    if (hitsEnemy)
        InflictDamageEvent.Raise(this, owner, result.HitEntity, result.HitPosition, result.HitVector, DefenceIgnorence);

    if (result.TargetObject) {
        // Enemies get no surface impact, except vehicles, which count as enemies but are still
        // marked like a wall.
        if (!hitsEnemy || hitsVehicle) MakeImpact(result.HitPosition, result.HitNormalVector, result.TargetObject);
        PlayHitSound(result.HitPosition);
        if (const auto prop = result.TargetObject->GetComponent<Kr::Scripts::IHitable>()) {
            prop->Hit(owner, result.HitVector * PropPush, result.HitPosition);
        }
    }

    // Drawn for a miss too, along the full length of the ray.
    MakeShootTrace(direction, result.RayLength);
    // Written before the event, so that its listeners read this pellet's values. A shotgun
    // overwrites them with each pellet, and the last one remains.
    LastHitDirectionVector = direction;
    LastHitPosition = result.HitPosition;
    AfterAttackEvent.Raise(this);
}

void RangedWeapon::MakeImpact(Vec3 point, Vec3 normal, Ref<SceneObject> hit) {
    const auto effects = WeaponManager::Instance();
    const auto impact = effects ? effects->GetImpactVFX(speedBullet, hit) : nullptr;
    // Not every hit has an effect to show, and without a WeaponManager none does.
    if (!impact) return;
    impact->SetPose(point, Quat::LookRotation(normal));
    impact->SetLocalScale(Vec3::One * scaleImpact);
    PoolManager::Instance()->ReturnToPoolWithDelay(impact, ImpactLifetime);
}

void RangedWeapon::MakeShootTrace(Vec3 direction, float length) {
    if (const auto hero = WeaponOwner().As<Kr::Scripts::KrCharacter>()) {
        if (const auto aiming = hero->KrCharacterAiming()) aiming->ShootAnimation();
    }
    const auto effects = WeaponManager::Instance();
    if (!effects) return;
    // Without a tracer of its own the gun uses the shared trace, chosen by ShotSfx, and starts it
    // at once.
    if (!tracerShoot) {
        effects->StartTraceSfx(MuzzleOrSelf(), ShotSfx, direction, length);
        return;
    }
    // The muzzle is only where the player sees it once this frame's pose is final.
    effects->queueAction.push(Guarded(this, [this, direction] {
        // Either emitter may be missing, for instance when the tracer has no bullet_trace child.
        // The muzzle is read when the action runs, while the direction was copied when the shot
        // was fired.
        for (const auto& streak : {tracerShoot, bulletTracer}) {
            if (!streak) continue;
            streak->Object().SetPose(MuzzleOrSelf().Position(), Quat::LookRotation(direction));
            streak->Play();
        }
    }));
}

void RangedWeapon::OnShootAlarm(Ref<HitEntity> /*owner*/, Ref<HitEntity> victim) {
    // Only the hero's gun alarms others, and a range of zero or less makes it silent. The alarm
    // names WeaponOwner, not the owner passed in.
    if (!player || ShootAlarmRange <= 0 || !WeaponOwner()) return;
    Character::Extras::EntityManager::Instance()->OverallAlarm(WeaponOwner(), victim, MuzzleOrSelf().Position(),
                                                               ShootAlarmRange);
}

}  // namespace Game::Weapons
