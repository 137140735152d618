/*
 * Sets up the shared parts of a body's mover and runs the small state machine for leaving a
 * vehicle. Initialization looks up the components that the other methods rely on, so it has to
 * come first. ExitAnimStart switches the player off and ExitAnimEnd switches him back on, with
 * isGetinOutState making repeated calls harmless. Clip events arrive by name and start either the
 * seat tweak or the smash explosion.
 */
#include "game/player/body/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/areas/Explosion.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/body/Player.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/sensors/SurfaceSensor.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Character::CharacterController {

using namespace Engine;

namespace {

// Half of a capsule two metres high, so that its lower end rests at the body's origin.
constexpr Vec3 UprightCentre{0.0f, 1.0f, 0.0f};
constexpr Vec3 LyingCentre{0.0f, 0.55f, 0.0f};

}  // namespace

void AnimationController::Initialization() {
    ComponentInitialize();
    // Needs the player reference that ComponentInitialize has just looked up.
    UpdatePlayerStats();
}

void AnimationController::InicializeWithoutDestroyChildAnimator() {
    ComponentInitialize();
}

void AnimationController::ComponentInitialize() {
    rbody = GetComponent<RigidBody>();
    defaultDrag = rbody->Drag;
    coll = GetComponent<Collider>();
    weaponController = GetComponent<Game::Weapons::WeaponController>();
    player = GetComponentInParent<Player>();
    isPlayer = static_cast<bool>(player);
    // A sensor or animator assigned beforehand is kept; the search through the children only fills
    // a gap.
    if (!SurfaceSensor) SurfaceSensor = GetComponentInChildren<Character::SurfaceSensor>();
    if (!MainAnimator) MainAnimator = GetComponentInChildren<Animator>();

    capsule = coll.As<CapsuleCollider>();
    // Puts the foot of the capsule at the origin whatever its height: 1.8 high gives a centre at
    // 0.9.
    if (capsule) capsule->SetCenter(Vec3::Up * (capsule->Height() / 2));
}

void AnimationController::UpdatePlayerStats() {
    // Bodies without a player, or without upgrade values, keep the default multipliers of 1.
    if (!player || !player->stats.upgradeValues) return;
    meleeAttackSpeed = player->stats.GetPlayerStat(Stats::StatsList::MeleeWeaponAttackSpeed);
    flySpeedMultiplier = player->stats.GetPlayerStat(Stats::StatsList::SuperFlySpeedMult);
}

void AnimationController::EachStep() {
    // The first button stands for the whole group: if it is unset or already showing, the others
    // are not looked at.
    if (!UseSuperFly || FlyInputs.empty() || !FlyInputs.front() || FlyInputs.front()->IsActive()) return;
    // With FlyInputsCDstart at 10 and FlyInputsCD at 1, the buttons stay hidden at 10.5 and return
    // at 11.
    if (Time::Now() - FlyInputsCDstart < FlyInputsCD) return;
    for (const auto& button : FlyInputs) {
        if (button) button->SetActive(true);
    }
}

void AnimationController::WhenClipEvent(const std::string& name, const std::string& /*argument*/) {
    if (name == "StartTweak") StartTweak();
    if (name == "Smash") Smash();
}

void AnimationController::ExitAnimStart() {
    if (isGetinOutState) return;
    player->SetEnabled(false);
    isGetinOutState = true;
}

void AnimationController::ExitAnimEnd() {
    if (!isGetinOutState || !player) return;
    player->SetEnabled(true);
    if (player->collider) player->collider->SetEnabled(true);
    if (!isRagdollOut) player->ShowWeapon();
    // A transformer keeps its parent; any other body is detached, so that it no longer moves with
    // what carried it.
    if (!player->IsTransformer) player->Object().SetParent(nullptr);
    player->ResetRotation();
    isGetinOutState = false;
}

Routine AnimationController::ExitAnimEndDelay(float delay) {
    co_await Seconds(delay);
    // The vehicle is read after the wait, so it is the last one at that moment and not the one at
    // the time of the call.
    AlreadyInVehicle(PlayerInteractionsManager::Instance()->LastDrivableVehicle());
}

void AnimationController::SetGetInTrigger(Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    MainAnimator->SetTrigger("GetIn");
    MainAnimator->SetInteger("VehicleType", static_cast<int>(vehicle->GetVehicleType()));
}

void AnimationController::NotAnimatedGetInOutVehicle(bool on, Ref<SceneObject> hidedObject) {
    hidedObject->SetActive(!on);
}

void AnimationController::Smash() {
    if (!SmashPrefab) return;
    // SmashOffset is in the body's own axes, so the default of one metre along z lands in front of
    // it whichever way it faces.
    const Vec3 position = Object().Position() + Object().DirectionToWorld(SmashOffset);
    const auto blast =
        GlobalComponent::PoolManager::Instance()->GetFromPool<Game::Effects::Explosion>(SmashPrefab, position);
    // The body is passed both as the author of the blast and in the list beside it.
    blast->Init(GetComponent<Human>(), {Ref<SceneObject>(Object())});
}

void AnimationController::SetSpeedMults(Vec2 multipliers) {
    moveSpeedMultiplier = multipliers.x;
    animSpeedMultiplier = multipliers.y;
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !useRope && AnimOnGround() && isGetinOutState;
}

void AnimationController::SetAnimation(int hash, bool value) {
    MainAnimator->SetBool(hash, value);
}

void AnimationController::ResetDrag() {
    if (rbody) rbody->Drag = defaultDrag;
}

void AnimationController::SetCapsuleToVertical() {
    // A capsule that already stands keeps its centre, which ComponentInitialize derived from the
    // real height.
    if (!capsule || capsule->Direction() == CapsuleCollider::Along::Y) return;
    capsule->SetDirection(CapsuleCollider::Along::Y);
    capsule->SetCenter(UprightCentre);
}

void AnimationController::SetCapsuleToHorizontal() {
    if (!capsule) return;
    capsule->SetDirection(CapsuleCollider::Along::Z);
    capsule->SetCenter(LyingCentre);
}

void AnimationController::ClimbEnd() {
    if (capsule) capsule->SetEnabled(true);
}

}  // namespace Game::Character::CharacterController
