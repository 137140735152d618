/*
 * Swaps a humanoid for a pooled ragdoll when it is killed, dragged or knocked over, and passes
 * hits, deaths and drowning on to the base class. OnDie, Drag and OnCollisionSpecific all end in
 * the ReplaceOnRagdoll overload that takes a reference, which fetches the ragdoll, copies the
 * pose, switches the living object off and then either attaches a wake-uper or leaves a corpse.
 * currentRagdoll ties the steps together: while it is set, no second swap happens. The pool clears
 * it through ForgetRagdoll when the ragdoll goes back.
 */
#include "game/npc/body/HumanoidStatusNPC.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RigidBody.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollDrowning.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/player/abilities/RopeDragAbility.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/sensors/CharacterWaterSensor.h"
#include "game/player/sensors/WaterSensor.h"

namespace Game::Enemy {

using namespace Engine;
using Code::Game::Character::CharacterController::Abilities::RopeDragAbility;
using Game::Character::WaterSensor;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerDieManager;
using Game::Character::CharacterController::PlayerManager;
using Game::Factions::FactionsManager;
using Game::GlobalComponent::PoolManager;
using Kr::Scripts::GlobalVariables;

using Factions::Faction;

namespace {

constexpr float HitReactionPause = 0.5f;  ///< Seconds.

}  // namespace

void HumanoidStatusNPC::WhenDisabled() {
    timeDespawn = Time::Now();
}

void HumanoidStatusNPC::WhenDestroyed() {
    if (quitting) return;
    // The ragdoll has to go back first, because DeInit drops the reference to it.
    CleanRagdolll();
    DeInit();
}

void HumanoidStatusNPC::Init() {
    BaseStatusNPC::Init();
    // A stored pedestrian comes back without a DeInit, perhaps while its last corpse still lies.
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
    SetIsInWater(false);
    if (WaterSensor) WaterSensor->Init(this);
}

// The ragdoll is only forgotten here, not returned to the pool, so a corpse can go on lying after
// its owner is reset. The wake-uper, in contrast, is stopped and handed back.
void HumanoidStatusNPC::DeInit() {
    StopAllRoutines();
    if (const auto wakeUper = std::exchange(currentWakeUper, nullptr)) {
        wakeUper->StopAllRoutines();
        PoolManager::Instance()->ReturnToPool(wakeUper);
    }
    SetIsInWater(false);
    currentRagdoll = nullptr;
}

void HumanoidStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                              float defenceReduction) {
    if (owner && owner->Faction == Faction::Player) FactionsManager::Instance()->PlayerAttackHuman(this);
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Limits the reaction, not the damage: the base has already had the hit. With hits at 10.0,
    // 10.3 and 10.6 seconds the animation is triggered at 10.0 and 10.6, since timeHit moves only
    // when the trigger fires.
    if (Time::Now() - timeHit > HitReactionPause) {
        timeHit = Time::Now();
        BaseNPC->NPCAnimator->SetTrigger("Hit");
    }
}

void HumanoidStatusNPC::OnDie() {
    // Once Dead is set, further calls do nothing, so a kill is not counted twice and the traffic
    // manager is not told twice.
    if (Dead) return;
    if (LastHitOwner() && LastHitOwner()->Faction == Faction::Player) CountKillAsCrime();
    if (!currentRagdoll) {
        // False, because this body is not to get up again.
        ReplaceOnRagdoll(false);
    } else if (const auto wakeUper = std::exchange(currentWakeUper, nullptr)) {
        // Killed while already lying as a ragdoll: that ragdoll stays, and its wake-uper is
        // stopped.
        wakeUper->StopAllRoutines();
        wakeUper->DeInitRagdoll(true, false);
    }
    BaseStatusNPC::OnDie();
    if (const auto body = BaseNPC.As<HumanoidNPC>(); body && body->GetIndex() >= 0)
        body->TrafficManager()->RemoveHuman(body->GetIndex());
}

void HumanoidStatusNPC::CountKillAsCrime() {
    const auto hero = GlobalVariables::Instance()->MainCharacter();
    // A free kill is used up before the victim is looked at, so even a quest giver or a gang
    // member costs one. With a count of 2, two kills bring it to 0, and the third is judged by the
    // rules below.
    if (hero && hero->CountKillFree() > 0) {
        hero->SetCountKillFree(hero->CountKillFree() - 1);
    } else if (!BaseNPC->IsQuestGiver() && Faction != Faction::Gang && Faction != Faction::Yakuza) {
        FactionsManager::Instance()->CommitedACrime();
    }
}

void HumanoidStatusNPC::Drowning(float waterHeight, float drowningDamageCounter) {
    SetIsInWater(true);
    // Before the hit, which may leave a corpse to float at this height.
    LastWaterHeight = waterHeight;
    // A counter of 0.5 gives 0.5 * 12 = 6 damage. Without an owner, the hit is not reported as a
    // player's attack.
    OnHit(DamageType::Water, nullptr, drowningDamageCounter * DeductedHpForDrowning, {}, {});
}

void HumanoidStatusNPC::Drag(const RayHit& hit, Ref<RigidBody> source) {
    if (!Ragdollable) return;
    // Done before the swap, which switches this object off.
    if (const auto fighter = BaseNPC->BecomeFighter()) {
        fighter->AddTarget(PlayerManager::Instance()->Player);
        fighter->InitBackToDummyLogic();
    }
    ReplaceOnRagdoll(true);
    // The pull also reaches a ragdoll that was already out, since the hips are looked up from
    // currentRagdoll whether or not the call above made a swap.
    if (const auto hips = RagdollHipsBody()) {
        RopeDragAbility::Push(hips, RagdollDamageReciever::RopePull, RagdollDamageReciever::RopePull, {}, hit, source);
    }
}

void HumanoidStatusNPC::OnCollisionSpecific(const Contact& /*contact*/) {
    // A living character can get up after the knock; one that is already dead stays down.
    if (Ragdollable) ReplaceOnRagdoll(!Dead);
}

// Null while no ragdoll is out, or when the ragdoll has no Animator.
Ref<SceneObject> HumanoidStatusNPC::GetRagdollHips() const {
    const auto animator = currentRagdoll ? currentRagdoll->GetComponent<Animator>() : nullptr;
    return animator ? animator->Bone(HumanBone::Hips) : nullptr;
}

Ref<RigidBody> HumanoidStatusNPC::RagdollHipsBody() const {
    return ExtensionMethods::MyGetComponent<RigidBody>(GetRagdollHips());
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp) {
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector) {
    ReplaceOnRagdoll(canWakeUp);
    // Applied even if the call above did nothing because a ragdoll was already out, so repeated
    // calls push the same body again.
    if (const auto hips = RagdollHipsBody()) hips->AddForce(forceVector, ForceMode::Impulse);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(float health, Ref<SceneObject>& initedRagdoll) {
    ReplaceOnRagdoll(health > 0, initedRagdoll);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initedRagdoll) {
    // Cleared first, so that the caller gets null when no swap takes place, even if an earlier
    // ragdoll is still out.
    initedRagdoll = nullptr;
    if (!Ragdoll || currentRagdoll) return;
    TakeRagdoll(canWakeUp);

    // The cap limits how fast the ragdoll flies off, and it is written back to LastDamage. A
    // damage of 50 becomes 30 and scales the hit vector by 30 / 5 = 6; a damage of 10 scales it by
    // 2.
    SetLastDamage(std::min(LastDamage(), VelocityTreshold));
    ragdollStartVelocity = LastHitVector() * LastDamage() / VelocityReduction;
    currentRagdoll->SetActive(false);
    // Needs ragdollStartVelocity, set above, because the copy also gives the velocity to the rigid
    // bodies.
    CopyTransformRecurse(BaseNPC->RootModel, currentRagdoll);
    currentRagdoll->SetActive(true);
    currentRagdoll->SetParent(nullptr);
    initedRagdoll = currentRagdoll;
    Object().SetActive(false);

    if (IsInWater()) FloatRagdoll();
    if (canWakeUp) {
        AttachWakeUper();
    } else {
        Enemy::RagdollWakeUper::SetupRagdollMark(GetRagdollHips());
        // Only a ragdoll that cannot wake gets a timed return; one that can wake is left to its
        // wake-uper.
        if (RagdollDestroyTime > 0) PoolManager::Instance()->ReturnToPoolWithDelay(currentRagdoll, RagdollDestroyTime);
    }
}

void HumanoidStatusNPC::TakeRagdoll(bool canWakeUp) {
    Ref<SceneObject> model = Ragdoll;
    // A model chosen by damage type is used only for a body that stays down. One that may get up
    // keeps the plain Ragdoll.
    if (const auto deaths = PlayerDieManager::Instance(); deaths && !canWakeUp && !IsTransformer) {
        if (const auto specific = deaths->GetSpecificRagdoll(LastDamageType())) model = specific;
    }
    currentRagdoll = PoolManager::Instance()->GetFromPool(model, Object().Position(), Object().Rotation());
    if (!currentRagdoll) throw std::runtime_error("Current ragdoll for object " + Object().Name() + " not inited!");
    // Without this, currentRagdoll would still point at an object that the pool may hand to
    // someone else, and would block the next swap.
    PoolManager::Instance()->AddBeforeReturnEvent(currentRagdoll, this, &HumanoidStatusNPC::ForgetRagdoll);
}

void HumanoidStatusNPC::ForgetRagdoll(Ref<SceneObject> returned) {
    // Init can drop a corpse that still lies, and a new ragdoll may be out when the old one
    // returns. The comparison keeps that late return from clearing the new one.
    if (currentRagdoll != returned) return;
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
}

// Works from parent to child, because moving a parent also moves the bones below it. Bones are
// matched by name at each level; one without a namesake is skipped together with everything under
// it and keeps its own local pose.
void HumanoidStatusNPC::CopyTransformRecurse(Ref<SceneObject> source, Ref<SceneObject> ragdoll) {
    ragdoll->SetPose(source->Position(), source->Rotation());
    ragdoll->SetLocalScale(source->LocalScale());
    if (const int layer = Engine::Layers::ByName("SmallDynamic"); layer >= 0) ragdoll->SetLayer(layer);
    if (const auto body = ragdoll->GetComponent<RigidBody>()) body->SetVelocity(ragdollStartVelocity);
    for (const auto& bone : ragdoll->Children()) {
        if (const auto namesake = source->FindChild(bone->Name())) CopyTransformRecurse(namesake, bone);
    }
}

void HumanoidStatusNPC::FloatRagdoll() {
    const auto floating = currentRagdoll->AddComponent<RagdollDrowning>();
    floating->Init(GetRagdollHips(), LastWaterHeight);
    // The ragdoll is reused, so the added component must go before the return, or the next user of
    // the ragdoll would have it too.
    PoolManager::Instance()->AddBeforeReturnEvent(currentRagdoll, [floating](Ref<SceneObject>) { Destroy(floating); });
}

void HumanoidStatusNPC::AttachWakeUper() {
    if (!RagdollWakeUper) return;
    // A ragdoll may carry a wake-uper already, which is then reused. Otherwise one comes from the
    // pool and is hung on the hips, so that it moves with the body.
    currentWakeUper = currentRagdoll->GetComponentInChildren<Enemy::RagdollWakeUper>();
    if (!currentWakeUper) {
        currentWakeUper = PoolManager::Instance()->GetFromPool(RagdollWakeUper);
        currentWakeUper->Object().SetParent(GetRagdollHips());
        currentWakeUper->Object().SetLocalPose({}, {});
    }
    currentWakeUper->Init(Object(), Health->Max, Health->Current, Defence, Faction);
}

void HumanoidStatusNPC::CleanRagdolll() {
    if (!currentRagdoll || quitting) return;
    // currentRagdoll is not cleared here but by ForgetRagdoll, which TakeRagdoll registered to run
    // before the return.
    if (const auto pool = PoolManager::InstanceRaw()) pool->ReturnToPool(currentRagdoll);
}

}  // namespace Game::Enemy
