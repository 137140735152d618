/*
 * Finds a target, decides whether it can be kicked and lands the blow. The trigger callbacks hold
 * one collider in targetCollider; EachStep measures its distance, checks the ground and runs down
 * the cooldown; EachFrame turns those flags into the button's state and, on a key press, starts
 * the animation. MainKickBehaviour follows after TimeOffsetForAnimation and picks a reaction by
 * the target's layer, with Hit dealing the damage and Push the force.
 */
#include "game/player/abilities/SuperKick.h"
#include "game/combat/kinds/WeaponNameList.h"
#include "game/foundation/registry/GlobalVariables.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/city/props/PseudoDynamicObject.h"
#include "game/controls/Controls.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollMark.h"
#include "game/player/body/AnimationController.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/kinds/DrivableMotorcycle.h"
#include "game/vehicles/transformer/Transformer.h"

using namespace Engine;
using Game::GlobalComponent::TypeOfSound;

namespace Game::Character {
namespace {

constexpr float KickCooldown = 3.0f;  ///< Seconds.
constexpr int MostRagdollAncestors = 6;

}  // namespace

void SuperKick::WhenStarted() {
    animationController = GetComponentInParent<CharacterController::AnimationController>();
    player = PlayerInteractionsManager::Instance()->Player();
}

void SuperKick::EachFrame() {
    // Letting go of a target that was switched off leaves room for WhenTriggerStays to take
    // another.
    if (targetCollider && !targetCollider->Object().IsActiveInScene()) targetCollider = nullptr;
    isAbleToKick = CanKick();
    if (SuperKickButton) SuperKickButton->SetActive(isAbleToKick);

    const auto cost = static_cast<float>(staminaForKick);
    if (isAbleToKick && GlobalComponent::Controls::GetButtonDown(SuperKickAxisName)) {
        // The cooldown runs from the key press, not from the blow, so with the default wind-up
        // about 2.5 of its 3 seconds are left when the kick lands.
        kickTimer = KickCooldown;
        animationController->MainAnimator->SetTrigger("DoAbility");
        CallLater(TimeOffsetForAnimation, [this] { MainKickBehaviour(); });
        player->stats.stamina.SetAmount(-cost);
    }
    // Read after the kick, so that the next frame's CanKick judges by the stamina as it then
    // stands.
    isEnoughStamina = player->stats.stamina.Current >= cost;
}

bool SuperKick::CanKick() const {
    const bool transforming = player->IsTransformer && player->Transformer->transformating;
    // A window that holds the game has the key to itself, as one that blocks the input has.
    return targetCollider && isGrounded && isEnoughStamina && isEnoughClose && kickTimer < 0 &&
           !player->IsMoveToCar() && player->IsActiveAndEnabled() && !transforming &&
           Kr::Scripts::GlobalVariables::blockInput <= 0 && Time::Scale() > 0;
}

void SuperKick::EachStep() {
    isGrounded = animationController->AnimOnGround() && !player->IsSwiming;
    if (targetCollider) {
        // Measured between the two objects' positions, not their surfaces, so a large target can
        // be out of range while its collider still touches the trigger. It is then dropped.
        distance = Vec3::Distance(targetCollider->Object().Position(), player->Object().Position());
        isEnoughClose = distance <= MaxKickDistance;
        if (!isEnoughClose) targetCollider = nullptr;
    }
    kickTimer -= Time::Delta();
}

void SuperKick::WhenTriggerStays(Ref<Collider> other) {
    if (!targetCollider) targetCollider = other;
}

void SuperKick::WhenTriggerExits(Ref<Collider> other) {
    if (targetCollider == other) targetCollider = nullptr;
}

void SuperKick::Reset() {
    isAbleToKick = false;
    if (SuperKickButton) SuperKickButton->SetActive(false);
}

void SuperKick::MainKickBehaviour() {
    // The target may have gone during the wind-up; the blow then does nothing, though the cooldown
    // has already begun.
    if (!targetCollider) return;
    // Hit passes this point on, so it must be set before the target's reaction is chosen.
    hitPosition = targetCollider->ClosestPoint(Object().Position() + Vec3::Up);
    const auto body = targetCollider->Body();
    const SceneObject& target = targetCollider->Object();
    // A big object without a rigid body falls through to KickSmallObject, which is why
    // KickBigObject can use its body unchecked.
    if (target.Layer() == CharacterLayerIndex) {
        KickPerson(body);
    } else if (target.Layer() == BigDynamicLayerIndex && body) {
        KickBigObject(body);
    } else if (target.Layer() == SmallDynamicLayerIndex || target.Layer() == BigDynamicLayerIndex) {
        KickSmallObject(body);
    } else {
        Log::Error("Try to kick an unknown layer! {}", target.Name());
    }
}

void SuperKick::KickPerson(Ref<RigidBody> body) {
    const auto person = body ? body->GetComponent<Enemy::HumanoidStatusNPC>() : nullptr;
    if (!person) return;
    person->BaseNPC->ChangeController(Enemy::BaseNPC::NPCControllerType::Smart);
    // Asked before Hit deals the damage, so that the cause of death is already marked when it
    // does.
    if (person->DeadByDamage(kickDamage)) person->KilledByAbillity = Shop::WeaponNameList::Ability;
    if (person->Ragdollable) {
        Ref<SceneObject> ragdoll;
        // The ragdoll is handed the health that the kick leaves: 80 less a kick of 100 passes -20.
        person->ReplaceOnRagdoll(person->Health->Current - kickDamage, ragdoll);
        if (const auto hips = person->GetRagdollHips()) Push(hips->GetComponent<RigidBody>(), multipliers.human);
    }
    Hit(*person);
    PlaySound(TypeOfSound::KickHumen);
}

void SuperKick::KickSmallObject(Ref<RigidBody> body) {
    const SceneObject& holder = body ? body->Object() : targetCollider->Object();
    const auto prop = holder.GetComponent<GlobalComponent::PseudoDynamicObject>();
    if (!prop) return KickRagdoll(body);
    prop->ReplaceOnDynamic();
    // The body is looked up after ReplaceOnDynamic because `body` may be null here, when the prop
    // was found through its collider alone.
    Push(prop->GetComponent<RigidBody>(), multipliers.PDO);
    PlaySound(TypeOfSound::KickObj);
}

// Not every bone takes hits, so the blow travels up the limb to one that does.
void SuperKick::KickRagdoll(Ref<RigidBody> body) {
    // Tries the struck bone and up to six ancestors, seven bodies in all. A parent without a rigid
    // body ends the climb with no effect. A bone with only a RagdollMark is pushed but takes no
    // damage.
    for (int ancestors = 0; body && ancestors <= MostRagdollAncestors; ++ancestors) {
        const auto receiver = body->GetComponent<Enemy::RagdollDamageReciever>();
        if (receiver || body->GetComponent<Enemy::RagdollMark>()) {
            if (receiver) Hit(*receiver);
            Push(body, multipliers.ragdoll);
            PlaySound(TypeOfSound::KickHumen);
            return;
        }
        const auto parent = body->Object().Parent();
        body = parent ? parent->GetComponent<RigidBody>() : nullptr;
    }
}

void SuperKick::KickBigObject(Ref<RigidBody> body) {
    const auto vehicle = body->GetComponent<Vehicle::DrivableVehicle>();
    if (!vehicle) {
        Push(body, multipliers.PDO);
        PlaySound(TypeOfSound::KickObj);
        return;
    }
    Hit(*vehicle->GetVehicleStatus());
    Push(body, vehicle.Is<Vehicle::DrivableMotorcycle>() ? multipliers.motorcycle : multipliers.car);
    PlaySound(TypeOfSound::KickCar);
}

void SuperKick::Hit(CharacterController::HitEntity& victim) {
    victim.OnHit(CharacterController::DamageType::MeleeHit, player, kickDamage, hitPosition,
                 player->Object().Forward());
}

void SuperKick::Push(Ref<RigidBody> body, float multiplier) const {
    if (!body) return;
    Log::Info("PUSH FORCE = {}", multiplier);
    const SceneObject& kicker = Object();
    const Vec3 force = kicker.Forward() * HorizontalPushForce + kicker.Up() * VerticalPushForce;
    // Multiplying by the mass cancels it out of the motion: at a multiplier of 1 and the default
    // forces, a 10 kg prop gets 7000 forward and a 1000 kg car 700000, which is 700 per kilogram
    // for both.
    body->AddForceAtPosition(force * (IgnoreMass ? body->Mass() : 1.0f) * multiplier, kicker.Position() + Vec3::Up);
    body->AddTorque(-kicker.Up());
}

void SuperKick::PlaySound(TypeOfSound sound) const {
    GlobalComponent::PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(), sound);
}

}  // namespace Game::Character
