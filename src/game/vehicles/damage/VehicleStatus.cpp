/*
 * Takes a vehicle from damage through smoke and fire to a wreck, and readies it for another life.
 * A hit goes through the base class first; if the vehicle is not wrecked by then, its smoke stage
 * is worked out again, and the critical stage starts a fire that feeds damage back through the
 * same hit path. Death kills the driver, throws a separate wreck, sets off the explosion and hands
 * the hidden body to the traffic or the pool. These steps share the root vehicle and object, which
 * are looked up on enabling.
 */
#include "game/vehicles/damage/VehicleStatus.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"
#include "game/camera/collision/IgnoreCollision.h"
#include "game/combat/areas/Explosion.h"
#include "game/combat/shots/SparksHitEffect.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/DriverStatus.h"
#include "game/npc/factions/EntityManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/player/body/Player.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/damage/DestroyedCar.h"
#include "game/vehicles/rigs/CarSpecific.h"
#include "packages/quests/Messages.h"
#include "packages/traffic/TrafficCar.h"
#include "packages/traffic/TrafficSystem.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Character::CollisionSystem::IgnoreCollision;
using Game::Character::Extras::EntityManager;
using Game::Character::Extras::SparksHitEffect;
using Game::Factions::FactionsManager;
using Game::GlobalComponent::PoolManager;

namespace {

constexpr float FireDamagePerSecond = 10;
constexpr float DeadBodyLifetime = 2;  // Seconds.

}  // namespace

// Health is left as it stands here, because only the flags and the collider need setting. A status
// that was wrecked before its first start keeps its flags.
void VehicleStatus::WhenStarted() {
    if (!wrecked) Initialization(false, true);
}

void VehicleStatus::WhenEnabled() {
    if (!rootDrivableVehicle) {
        // The search includes inactive parents, so the vehicle is found even while it is still
        // switched off.
        rootDrivableVehicle = GetComponentInParent<DrivableVehicle>(Inactive::Include);
        rootObject = rootDrivableVehicle->Object();
    }
    if (const auto pool = PoolManager::Instance()) pool->AddBeforeReturnEvent(rootObject, this, &VehicleStatus::Renew);
    // A car that the traffic took back did not pass through the pool, so the callback above did
    // not run for it. The flag makes the next enabling do the same reset here.
    if (removedByTraffic) {
        Renew(rootObject);
        rootDrivableVehicle->Init();
    }
}

void VehicleStatus::Renew(Ref<SceneObject> /*returned*/) {
    Dead = wrecked = burned = removedByTraffic = false;
    Health->Setup();
    EntityManager::Instance()->Register(this);
    // Smoke comes last because its stage is worked out from the health set up above.
    UpdateSmokeState();
}

void VehicleStatus::Initialization(bool setUpHealth, bool /*registerInManager*/) {
    HitEntity::Initialization(setUpHealth, true);
    if (setUpHealth) {
        Health->Current = Health->Max;
        UpdateSmokeState();
    }
    Dead = wrecked = false;
    // A collider that is already set is kept; the lookup is just the fallback.
    if (!MainCollider) MainCollider = GetComponent<Collider>();
}

float VehicleStatus::HealthProcent() const {
    constexpr float Tenths = 10;
    // Rounding to tenths moves the points where smoke changes: 52 of 100 gives 0.5, which no
    // longer exceeds the 0.5 limit and so counts as Medium.
    return Math::Round(Health->Current / Health->Max * Tenths) / Tenths;
}

Ref<HitEntity> VehicleStatus::GetVehicleDriver() const {
    return rootDrivableVehicle ? rootDrivableVehicle->CurrentDriver : nullptr;
}

void VehicleStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    if (wrecked) return;
    const auto interactions = PlayerInteractionsManager::Instance();
    const auto hero = interactions ? interactions->Player() : nullptr;
    // Settled before the base call, because a fatal hit can put the player out of the vehicle on
    // the way.
    const bool drivenByPlayer =
        interactions && interactions->inVehicle && interactions->LastDrivableVehicle() == rootDrivableVehicle;

    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // The base call may have wrecked the vehicle, and then the death steps have already returned
    // the smoke. A transformer hero's hits on the road change neither smoke nor fire while he
    // drives.
    if (!wrecked && !(drivenByPlayer && hero->IsTransformer)) {
        UpdateSmokeState();
        if (currentSmokeState == SmokeState::Critical) IgniteCar();
    }
    // Testing the owner first keeps damage without an owner, such as the fire's, from matching a
    // hero who is missing too.
    if (!drivenByPlayer && owner && owner == hero) WorsenRelations();
}

void VehicleStatus::SpecifficEffect(Vec3 hitPos) {
    if (const auto sparks = SparksHitEffect::Instance()) sparks->Emit(hitPos);
}

void VehicleStatus::WorsenRelations() {
    if (const auto driver = GetVehicleDriver()) FactionsManager::Instance()->PlayerAttackHuman(driver);
}

VehicleStatus::SmokeState VehicleStatus::CalculateSmokeState(float fraction) const {
    // The first limit exceeded wins, so the order of the list matters: 0.6 fails 0.75, exceeds 0.5
    // and gives Low.
    for (const auto& [threshold, state] : SmokeRates) {
        if (fraction > threshold) return state;
    }
    // A fraction of zero exceeds no limit, so the stage stays as it was.
    return currentSmokeState;
}

Ref<SceneObject> VehicleStatus::GetCurrentSmoke(SmokeState state) const {
    const auto found = std::ranges::find(CarSmokes, state, &Smoke::SmokeState);
    // A stage without an entry in the list gives null, and the vehicle then shows no smoke for it.
    return found == CarSmokes.end() ? nullptr : found->SmokeParticle;
}

void VehicleStatus::UpdateSmokeState() {
    // Without a smoke point the stage is not updated either, so hits on such a vehicle do not
    // bring it to Critical and set it alight.
    if (!SmokePoint) return;
    const SmokeState state = CalculateSmokeState(HealthProcent());
    if (state == currentSmokeState) return;
    currentSmokeState = state;
    // The old smoke goes back before the new one is fetched, since there is room for just one.
    // This also clears it when the new stage has no smoke.
    ReturnSmoke();
    const auto prefab = GetCurrentSmoke(state);
    if (!prefab) return;
    currentSmoke = PoolManager::Instance()->GetFromPool(prefab);
    Driving::Mount(*currentSmoke, SmokePoint);
    currentSmokeParticleSystems = currentSmoke->GetComponentsInChildren<ParticleEmitter>();
    for (const auto& emitter : currentSmokeParticleSystems) emitter->Play();
}

void VehicleStatus::ReturnSmoke() {
    if (!currentSmoke) return;
    // Both fields are emptied as they are read, so a second call finds nothing to return.
    for (const auto& emitter : std::exchange(currentSmokeParticleSystems, {})) emitter->Stop();
    PoolManager::Instance()->ReturnToPool(std::exchange(currentSmoke, nullptr));
}

void VehicleStatus::IgniteCar() {
    // Burning damage comes back through OnHit, which calls this again while the stage is critical.
    // The flag keeps that from starting a second fire.
    if (burned || !Object().IsActiveInScene()) return;
    burned = true;
    if (const auto controller = rootObject->GetComponentInChildren<VehicleController>()) controller->DisableEngine();
    StartRoutine(Burn());
}

Routine VehicleStatus::Burn() {
    while (burned && !wrecked) {
        // The first tick lands at once and the next ones a second apart. If the base takes the
        // full 10 points, 25 health is gone at the third tick, two seconds after ignition.
        OnHit(DamageType::Instant, nullptr, FireDamagePerSecond, Object().Position(), Object().Up());
        co_await Seconds(1);
    }
}

void VehicleStatus::Repair(float amount) {
    Health->Change(amount);
    UpdateSmokeState();
    // Any repair puts the fire out, however small the amount, and clearing the flag lets the
    // vehicle catch fire again later. The engine is switched on again only if there was a fire.
    if (!std::exchange(burned, false)) return;
    if (const auto controller = rootDrivableVehicle->Controller()) controller->EnableEngine();
    StopAllRoutines();
}

void VehicleStatus::SetCameraIgnoreCollision() {
    // The added markers are remembered so that they can be destroyed together, at the latest when
    // the vehicle goes back to the pool.
    ignoreCollisionsInstance.push_back(Object().AddComponent<IgnoreCollision>());
    for (const auto& collider : AdditionalColliders) {
        ignoreCollisionsInstance.push_back(collider->Object().AddComponent<IgnoreCollision>());
    }
    PoolManager::Instance()->AddBeforeReturnEvent(
        rootObject, Guarded(this, [this](Ref<SceneObject>) { RemoveCameraIgnoreCollision(); }));
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (const auto& marker : std::exchange(ignoreCollisionsInstance, {})) Destroy(marker);
}

void VehicleStatus::OnDie() {
    // The flag is set before any other step, so a second death, or a hit that arrives during the
    // explosion, returns early.
    if (std::exchange(wrecked, true)) return;
    OnDieAction(false);
    StopAllRoutines();
    ::Quests::Messages::Send(Object(), "DestroyVehicle", id());
}

// The driver dies while still attached to the vehicle, before the body is taken apart.
void VehicleStatus::OnDieAction(bool notDie) {
    if (notDie) return;
    Driving::Show(rootDrivableVehicle->Wheels, false);
    KillDriver();
    // The call names the base class because the plain name would lead back to the override, which
    // returns at once for a wrecked vehicle.
    HitEntity::OnDie();
    // A vehicle without a wreck template or an explosion stops here: its body stays in place and
    // is not handed back.
    if (!DestroyReplace || !Explosion) return;

    const auto pool = PoolManager::Instance();
    if (const auto autopilot = rootDrivableVehicle->AutoPilot()) {
        // Back to the pool first: its spawner reads from the crew's state whether the police place is still the
        // car's to free, and shutting the autopilot down forgets that. Unpooled, it is shut down all the same.
        pool->ReturnToPool(autopilot);
        autopilot->DeInit();
    }
    // The wreck has to exist before the explosion starts, because the explosion is given both the
    // wreck and this object.
    ThrowWreck();
    pool->GetFromPool<Game::Effects::Explosion>(Explosion, rootObject->Position())
        ->Init(LastHitOwner(), {destroyedObject, Object()});
    DeInitOnExplosion();
}

void VehicleStatus::KillDriver() {
    const auto driver = GetVehicleDriver();
    if (!driver) return;
    const auto killer = LastHitOwner();
    // The last one to hit the vehicle is passed on to the driver, so that the driver's death has
    // the same author as the wreck.
    driver->SetLastHitOwner(killer);
    if (killer && killer == Driving::Hero()) FactionsManager::Instance()->CommitedACrime();
    driver->Die(killer);
}

void VehicleStatus::ThrowWreck() {
    const auto pool = PoolManager::Instance();
    // The offset is added along the world's axes and does not turn with the vehicle.
    destroyedObject = pool->GetFromPool(DestroyReplace, rootObject->Position() + DestroyOffset, rootObject->Rotation());
    LetWreckPass();
    if (const auto body = destroyedObject->GetComponent<RigidBody>()) {
        const auto spin = [] { return Random::Range(-DeadVelocity, DeadVelocity); };
        // The upward push is fixed, while the push along the last hit grows with its damage.
        // Collisions with the old body are already off, so the overlap does not disturb the throw.
        body->AddForce(Vec3::Up * DeadVelocity + LastHitVector() * LastDamage());
        body->AddTorque({spin(), spin(), spin()});
    }
    // A wreck with its own component looks after its removal; any other object is returned by the
    // pool after the same delay.
    if (const auto wreck = destroyedObject->GetComponent<DestroyedCar>()) {
        wreck->Init();
        wreck->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pool->ReturnToPoolWithDelay(destroyedObject, ReplacementDestroyTime);
    }
}

/// The wreck starts inside the hidden body, which stays for a while.
void VehicleStatus::LetWreckPass() {
    // The lambda keeps copies of both collider lists, so the later call restores exactly the pairs
    // that were switched off, even if the objects have changed since.
    const auto ignore = [own = rootObject->GetComponentsInChildren<Collider>(),
                         others = destroyedObject->GetComponentsInChildren<Collider>()](bool ignored) {
        for (const auto& one : own) {
            for (const auto& other : others) Physics::IgnoreCollision(one, other, ignored);
        }
    };
    ignore(true);
    PoolManager::Instance()->AddBeforeReturnEvent(rootObject, [ignore](Ref<SceneObject>) { ignore(false); });
}

void VehicleStatus::DeInitOnExplosion() {
    const auto pool = PoolManager::Instance();
    rootDrivableVehicle->SetSimpleModelActive(false);
    // A rig the pool does not take back is hidden instead, so the body's model disappears either
    // way.
    if (const auto rig = rootObject->GetComponentInChildren<CarSpecific>(); rig && !pool->ReturnToPool(rig)) {
        rig->Object().SetActive(false);
    }
    ReturnSmoke();
    // The player has to be off the body before it is handed back, or he would go with it.
    ThrowPlayerOut();
    rootDrivableVehicle->DeinitFromTraffic();

    // The traffic's own cars are not the pool's, so the traffic takes them back also after it has stopped one.
    const auto traffic = Waypoints::TrafficSystem::Instance();
    const auto car = rootObject->GetComponent<Waypoints::TrafficCar>();
    if (traffic && car && car->ListIndex() >= 0 && (car->IsEnabled() || rootObject->Parent() == traffic->Holder())) {
        // Set before the removal, so that WhenEnabled finds it however soon the car comes back.
        removedByTraffic = true;
        traffic->RemoveVehicle(car->ListIndex());
    } else {
        pool->ReturnToPoolWithDelay(rootObject, DeadBodyLifetime);
    }
}

void VehicleStatus::ThrowPlayerOut() {
    const auto player = rootObject->GetComponentInChildren<Player>();
    if (!player) return;
    const Vec3 left = -rootObject->Right();
    player->Object().SetParent(nullptr);
    // The direction has length 1, so he lands one unit to the vehicle's left, measured in world
    // space whatever way he faces.
    player->Object().Translate(left, Space::World);
    if (!player->IsDead()) player->Die();
    // Body armour can take even that blow. A hero who lives must not vanish with the wreck, so he gets out at once.
    if (!player->IsDead()) {
        PlayerInteractionsManager::Instance()->InstantExitVehicle(player->IsTransformer);
        return;
    }
    // The player's own object is hidden; what is pushed away from the vehicle is his ragdoll, if
    // there is one.
    player->Object().SetActive(false);
    if (const auto ragdoll = player->CurrentRagdoll(); ragdoll && !player->IsTransformer) {
        for (const auto& body : ragdoll->GetComponentsInChildren<RigidBody>())
            body->AddForce(left * CorpseVelocityPower);
    }
    PlayerInteractionsManager::Instance()->ResetGetInOutButtons();
}

}  // namespace Game::Vehicle
