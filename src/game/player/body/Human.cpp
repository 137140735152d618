/*
 * Runs the life of a human body from pooling and setup through movement, hits and weapons to
 * death. Each step refreshes the water state, clears a ragdoll whose time is up and, at a slower
 * pace, compares positions to find a body flung too fast. Contacts become damage and then a
 * knockdown, while death drops pickups, leaves a ragdoll and returns the body to the pool. Weapon
 * calls are passed to the weapon controller, and UpdateAttackState translates the current weapon
 * into terms for the animation. The controllers must be in place before the body steps or attacks.
 */
#include "game/player/body/Human.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/melee/MeleeWeapon.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/factions/EntityManager.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/AttackState.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/sensors/SurfaceSensor.h"
#include "game/vehicles/damage/VehicleStatus.h"

using namespace Engine;
using Game::Character::Extras::EntityManager;
using Game::GlobalComponent::PoolManager;
using Game::PickUps::PickUpManager;
using Game::Weapons::MeleeWeapon;
using Game::Weapons::RangedWeapon;

namespace Game::Character::CharacterController {
namespace {

constexpr float SpeedCheckPeriod = 1.0f;  ///< Seconds.
// The cosine of about 78 degrees: the relative velocity has to point at least that nearly along
// the body's forward direction.
constexpr float FromBehindDot = 0.2f;
constexpr float SlowStepPace = 0.6f;
constexpr float SlowestStepPace = 0.1f;

int NextIndex(int index, const std::vector<Ref<AudioClip>>& clips) {
    // Three clips give 0, 1, 2, 0. An empty list gives 0, so the index still needs a clip to point
    // at.
    return index + 1 < SizeOf(clips) ? index + 1 : 0;
}

}  // namespace

void Human::WhenAwake() {
    slowUpdateProc = {[this] { SlowUpdate(); }, SpeedCheckPeriod};
    lastPosition = Object().Position();
    // Prepares the pool for the wake-up ragdoll in advance, before a knockdown asks for one.
    if (RagdollWakeUper) PoolManager::Instance()->InitPoolingPrefab(RagdollWakeUper);
}

void Human::WhenEnabled() {
    // A pooled body can reappear far away. Measured from its old place, that jump would count as
    // speed and knock it down.
    lastPosition = Object().Position();
    checkSpeedTimer = CheckSpeedTime;
    // EachStep uses the controller without a test, so it is fetched here in case Initialization
    // has not run yet.
    if (!animController) animController = GetComponent<AnimationController>();
}

void Human::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    SetIsInWater(animController->SurfaceSensor->InWater());
    if (DestroyRagdollTime != 0 && Time::Now() >= DestroyRagdollTime) {
        ClearCurrentRagdoll();
        DestroyRagdollTime = 0;
    }
}

void Human::Init() {
    Health->Setup();
    Dead = false;
    // A reused body must not report its next death to the listeners of its previous life.
    DiedEvent.Clear();
    EntityManager::Instance()->Register(this);
}

void Human::DeInit() {
    ClearCurrentRagdoll();
}

// The rope does not move a player's body.
void Human::Drag(const RayHit& /*hit*/, Ref<RigidBody> /*source*/) {}

void Human::Initialization(bool setUpHealth, bool /*registerInManager*/) {
    HitEntity::Initialization(setUpHealth, true);
    if (!rootModel) {
        for (const auto& animator : GetComponentsInChildren<Animator>()) {
            // The body's own animator is passed over, and with several below it the last one found
            // wins.
            if (&animator->Object() != &Object()) rootModel = animator->Object();
        }
    }
    InitializationWithoutHPAndAnimator();
    AudioSource = Object().GetOrAddComponent<Engine::AudioSource>();
}

void Human::InitializationWithoutHPAndAnimator() {
    animController = GetComponent<AnimationController>();
    weaponController = GetComponent<Weapons::WeaponController>();
}

Ref<RigidBody> Human::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = GetComponent<RigidBody>();
    return mainRigidbody;
}

void Human::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                  float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Damage without an owner raises no alarm; drowning, for one, passes none.
    if (owner) EntityManager::Instance()->OverallAlarm(owner, this, Object().Position(), AlarmShoutRange);
}

void Human::Drowning(float /*waterHeight*/, float drowningDamageMult) {
    // Scaled by the step, so the damage is a rate: 10 per second with a multiplier of 1 costs 0.2
    // in a step of 0.02 seconds.
    if (!Dead) OnHit(DamageType::Water, nullptr, DamagePerDrow * drowningDamageMult * Time::Delta(), {}, {});
}

void Human::OnDie() {
    HitEntity::OnDie();
    // A listener of the death may have pooled the body already.
    if (GetComponentInParent<PoolManager>(Inactive::Include)) return;
    // Has to precede OnDieSpecific, which gives the body back to the pool while the drops still
    // need its position and weapon.
    DropPickup();
    OnDieSpecific();
}

void Human::OnDieSpecific() {
    // A body that dies while already knocked down keeps the ragdoll it has. The first argument is
    // false because a corpse does not get up.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater());
    PoolManager::Instance()->ReturnToPool(Object());
}

void Human::DropPickup() {
    const auto pickups = PickUpManager::Instance();
    const Vec3 inFront = Object().Position() + Object().Forward();
    pickups->GenerateMoneyOnPoint(Object().Position() - Object().Forward());
    // It is the player's health that counts, not that of the dead body. At 50 or less a health
    // pack takes the place of ammunition; above that, only an owner of a ranged weapon drops
    // bullets, of that weapon's type.
    if (PlayerManager::Instance()->Player->Health->Current <= MinPlayerHealthToHealthPack) {
        pickups->GenerateHealthPackOnPoint(inFront);
    } else if (GetWeaponType() == Weapons::WeaponArchetype::Ranged) {
        pickups->GenerateBulletsOnPoint(inFront, weaponController->CurrentWeapon()->AmmoType);
    }
}

void Human::Swim() {
    const auto body = MainRigidbody();
    // Only the height is replaced. With the surface at 10 and the default offset of -1.6, the body
    // is held at 8.4.
    body->SetPosition(body->Position().WithY(animController->SurfaceSensor->CurrWaterSurfaceHeight() + SwimOffset));
}

void Human::EndSwim() {}

Ref<AudioClip> Human::CurrentStepClip() const {
    // Each list needs at least one clip, since at() throws on an empty one.
    return IsInWater() ? SwimSplashes.at(SplashIndex) : footsteps.at(footstepIndex);
}

void Human::Footsteps() {
    const auto sensor = animController->SurfaceSensor;
    if (!sensor->AboveGround() && !sensor->InWater()) return;

    float pace =
        2 * std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    // Small inputs are slowed further: an input of 0.25 gives a pace of 0.5 and then 0.125, which
    // still steps, while 0.15 gives 0.3 and then 0.075, which is silent.
    if (pace <= SlowStepPace) pace /= lowInputMultiplier;
    if (pace <= SlowestStepPace) return;

    // A silent source starts with the current clip and sets the countdown; the steps after that
    // are timed by the countdown.
    if (!AudioSource->IsPlaying()) {
        AudioSource->Clip = CurrentStepClip();
        timeToClipEnd = AudioSource->Clip->Length();
        AudioSource->Play();
        return;
    }
    // The pace drives the countdown, so a clip of 0.5 seconds at a pace of 2 brings the next step
    // after 0.25 seconds.
    timeToClipEnd -= pace * Time::Delta();
    if (timeToClipEnd > 0) return;
    footstepIndex = NextIndex(footstepIndex, footsteps);
    // Both indices advance on each step, whichever list is heard, and each wraps at the length of
    // its own list.
    SplashIndex = NextIndex(SplashIndex, SwimSplashes);
    timeToClipEnd = CurrentStepClip()->Length();
    AudioSource->PlayOneShot(CurrentStepClip());
}

void Human::WhenContactBegins(const Contact& contact) {
    if (!AllowRagdoll() || IsInWater()) return;

    const Vec3 direction = contact.RelativeVelocity.Normalized();
    float strength = contact.ImpactSpeed();
    if (contact.OtherObject->Layer() == Layers::ByName("BigDynamic") && !dynamic_cast<Player*>(this)) {
        strength *= OnBigDynamicCollisionForceCounter;
    }
    // The factors multiply: for a body that is not a Player, an impact of 2 by a BigDynamic object
    // becomes 6, and 12 from behind, which passes the default threshold of 10.
    if (Vec3::Dot(Object().Forward(), direction) > FromBehindDot) strength *= OnBackCollisionRelativeForceCouter;
    // The sign is dropped for this test only; a negative strength goes on and is clamped to zero
    // damage below.
    if (std::abs(strength) < OnCollisionKnockingTreshold) return;

    // Bodies that were already parting still fell him, but must not heal him.
    OnHit(DamageType::Collision, FindCollisionDriver(contact), std::max(strength, 0.0f), contact.Point,
          contact.Normal.Normalized());
    OnCollisionSpecific(contact);
    lastContactNormal = direction;
}

void Human::OnCollisionSpecific(const Contact& /*contact*/) {
    // Tested after the hit has been dealt, since a dead body gets its ragdoll from OnDieSpecific.
    // The immunity prevents the fall but not the damage.
    if (!Dead && !rdCollInvul) ReplaceOnRagdoll(true, false);
}

Ref<HitEntity> Human::FindCollisionDriver(const Contact& contact) const {
    // A vehicle keeps its status on the hull's collider, below the body that moves it.
    auto status = contact.OtherCollider ? contact.OtherCollider->GetComponent<Vehicle::VehicleStatus>() : nullptr;
    // Falls back to the other body itself when its collider carries no status. Without any status
    // there is no driver, and so no owner for the hit.
    if (!status) status = contact.OtherObject->GetComponent<Vehicle::VehicleStatus>();
    return status ? status->GetVehicleDriver() : nullptr;
}

void Human::VelocityCheck() {
    const float elapsed = slowUpdateProc.DeltaTime();
    // Height is left out, so a straight fall does not count. Moving 25 metres across the ground in
    // one second gives 25, above the limit of 22.
    const float speed = (Object().Position() - lastPosition).Flat().Length() / elapsed;
    lastPosition = Object().Position();
    // The last position is updated during the grace period too, so the first real check measures
    // one interval and not the whole wait.
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= elapsed;
    } else if (speed > MinVelocityToFall && !rdCollInvul) {
        ReplaceOnRagdoll(true, false);
    }
}

void Human::CheckReloadOnWakeUp() {
    if (weaponController) weaponController->CheckReloadOnWakeUp();
}

Weapons::WeaponArchetype Human::GetWeaponType() const {
    const auto weapon = weaponController ? weaponController->CurrentWeapon() : nullptr;
    // Having no controller or no weapon counts as melee, so callers need no separate case for
    // empty hands.
    return weapon ? weapon->Archetype : Weapons::WeaponArchetype::Melee;
}

Weapons::RangedWeaponType Human::GetRangedWeaponType() const {
    const auto gun = weaponController->CurrentWeapon().As<RangedWeapon>();
    return gun ? gun->RangedWeaponType : Weapons::RangedWeaponType::None;
}

void Human::ChangeTypeOfWeapon(Weapons::WeaponArchetype archetype) {
    weaponController->ActivateWeaponByType(archetype);
}

bool Human::CheckWeaponAmmoExist() const {
    const auto gun = weaponController->CurrentWeapon().As<RangedWeapon>();
    // A weapon that is not ranged needs no ammunition and counts as supplied.
    return !gun || gun->AmmoCount() > 0;
}

void Human::Aim(bool aim) {
    if (aim) {
        weaponController->Aim();
    } else {
        weaponController->Hold();
    }
}

void Human::Attack() {
    weaponController->Attack();
}

void Human::Attack(Ref<HitEntity> victim) {
    weaponController->Attack(victim);
}

void Human::Attack(Vec3 direction) {
    weaponController->Attack(direction);
}

const AttackState& Human::UpdateAttackState(bool attack) {
    if (!attackState) attackState.Emplace();
    AttackState& state = *attackState;
    // The values follow the field order of AttackState. Aim and CanAttack are left out and so
    // become false, which clears what the previous call stored.
    state = {MeleeAttackState::None, RangedAttackState::None, GetRangedWeaponType(),
             MeleeWeapon::MeleeWeaponType::Hand};
    if (!attack) return state;

    const auto weapon = weaponController->CurrentWeapon();
    if (const auto gun = weapon.As<RangedWeapon>()) {
        state.Aim = true;
        state.RangedAttackState = gun->GetRangedAttackState();
        state.CanAttack = state.RangedAttackState == RangedAttackState::Shoot;
    } else if (const auto melee = weapon.As<MeleeWeapon>()) {
        const bool cooling = melee->IsOnCooldown();
        state.MeleeWeaponType = melee->MeleeType;
        // During the cooldown the weapon is not asked for an attack: the state is Idle, CanAttack
        // is false and Aim stays true, so the stance is held between blows.
        state.MeleeAttackState = cooling ? MeleeAttackState::Idle : melee->GetMeleeAttackState();
        // Relies on the order of the enum, where the actual attacks must come after Idle.
        state.CanAttack = state.MeleeAttackState > MeleeAttackState::Idle;
        state.Aim = cooling || state.CanAttack;
    }
    return state;
}

}  // namespace Game::Character::CharacterController
