/*
 * Runs a ragdoll's health from Init to DeInit, taking hits from the bones and passing their
 * outcome to the wake-uper and the original character. Init sets the health and puts a receiver on
 * each listed bone; those receivers call OnHit here. CheckWakeUpAbility starts a routine that
 * waits for the bones to rest before it allows waking. Death goes through OnDie to the character,
 * and for anyone but the player on to EndAsCorpse. DeInit stops the routines and removes the
 * receivers, and must come before the next Init.
 */
#include "game/npc/ragdoll/RagdollStatus.h"

#include <algorithm>
#include <utility>

#include "engine/physics/RigidBody.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/factions/EntityManager.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/sensors/CharacterWaterSensor.h"
#include "game/player/sensors/WaterSensor.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::WaterSensor;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::Extras::EntityManager;
using Game::GlobalComponent::PoolManager;

namespace {

constexpr float CleanUpDelay = 0.2f;  ///< Seconds.

}  // namespace

void RagdollStatus::Init(float maxHp, float currentHp, const Character::CharacterController::Defence& defence,
                         Ref<SceneObject> rootObject, Factions::Faction faction) {
    // Bodies cached for another root belong to another skeleton; an empty list makes Rigidbodies
    // search again.
    if (mainRootObject != rootObject) rigidbodies.clear();
    mainRootObject = rootObject;
    EntityManager::Instance()->RegisterLivingRagdoll(this);
    wakeUper = GetComponent<RagdollWakeUper>();
    Health->Max = maxHp;
    Health->Current = currentHp;
    Defence = defence;
    Dead = false;
    Faction = faction;
    // Without this, a death with no new hit would be credited to whoever struck in an earlier
    // episode.
    SetLastHitOwner(nullptr);
    canNotWakeUpSpeed = wakeUper->IsPlayer() ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;
    if (WaterSensor) WaterSensor->Init(this);
    // Comes last because the receivers copy the faction and root set above.
    AddRecievers();
}

const std::vector<Ref<RigidBody>>& RagdollStatus::Rigidbodies() {
    // Searched on first need and kept until the root changes or DeInit clears it.
    if (rigidbodies.empty() && mainRootObject) rigidbodies = mainRootObject->GetComponentsInChildren<RigidBody>();
    return rigidbodies;
}

void RagdollStatus::AddRecievers() {
    for (const auto& body : Rigidbodies()) {
        SceneObject& bone = body->Object();
        // Bodies outside the list get no receiver, though ApplyForce still pushes them.
        if (std::ranges::count(SourcedBonesNames, bone.Name()) == 0) continue;
        auto reciever = bone.GetComponent<RagdollDamageReciever>();
        // A disabled one is left from an episode that ended in this very frame, and is about to go.
        if (!reciever || !reciever->IsEnabled()) reciever = bone.AddComponent<RagdollDamageReciever>();
        damageRecievers.push_back(reciever);
        reciever->RdStatus = this;
        reciever->Faction = Faction;
        // A bone shows a blow as the body does: a robot's throw sparks.
        reciever->HitEffect = HitEffect;
        reciever->SetNPCShootVectorOffset({});
        reciever->rootParent = mainRootObject;
        // A hit of 10 costs 50 on the head and 10 on the other bones.
        reciever->DamageMultiplier = bone.Name() == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
        if (bone.Name() == ChestName && BoneSource) {
            reciever->RecieverSensor = PoolManager::Instance()->GetFromPool(BoneSource);
            reciever->RecieverSensor->SetParent(bone);
            reciever->RecieverSensor->SetLocalPose({}, {});
        }
    }
}

void RagdollStatus::DeInit() {
    StopAllRoutines();
    // The list is emptied before the loop, so nothing that runs during the teardown finds
    // receivers that are on their way out.
    for (const auto& reciever : std::exchange(damageRecievers, {})) {
        if (!reciever) continue;
        reciever->DeInit();
        reciever->RdStatus = nullptr;
        // Destruction takes effect later, so disabling marks the receiver as spent; AddRecievers
        // then adds a new one rather than reuse it.
        reciever->SetEnabled(false);
        Destroy(reciever);
    }
    rigidbodies.clear();
    EntityManager::Instance()->UnregisterRagdoll(this);
}

void RagdollStatus::CheckWakeUpAbility() {
    // A routine can't run on an inactive object, so the request is dropped there.
    if (Object().IsActiveInScene()) StartRoutine(WaitForRest());
}

bool RagdollStatus::IsAtRest() const {
    // One bone above the limit is enough to keep the body down. At 0.2 m/s an NPC still counts as
    // moving, while the player counts as at rest. Bones already gone are skipped.
    return std::ranges::none_of(damageRecievers,
                                [&](const auto& bone) { return bone && bone->Magnitude() > canNotWakeUpSpeed; });
}

Routine RagdollStatus::WaitForRest() {
    co_await Seconds(BeginCheckWakeUpAbilityTime);
    // The first look comes after one second, then one each second. While the body still moves, the
    // wake-uper is only asked to try.
    while (!IsAtRest()) {
        wakeUper->TryWakeup();
        co_await Seconds(CheckWakeUpAbilityPeriod);
    }
    wakeUper->SetRagdollWakeUpStatus(true);
}

void RagdollStatus::ApplyForce(Ref<RigidBody> hitBody, Vec3 force) {
    for (const auto& body : Rigidbodies()) {
        // VelocityChange ignores mass, so light and heavy bones gain the same speed and the body
        // flies as one; the struck bone gets half as much again.
        if (body)
            body->AddForce(body == hitBody ? force * ToSpecificBodyForceCounter : force, ForceMode::VelocityChange);
    }
}

void RagdollStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    // Copied before the base handles the hit, so the character already has the flag if the hit
    // proves fatal.
    if (const auto character = wakeUper->OriginHitEntity()) character->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    wakeUper->OnHealthChange(damage);
}

void RagdollStatus::OnDie() {
    Dead = true;
    if (const auto character = wakeUper->OriginHitEntity()) {
        character->KilledByAbillity = KilledByAbillity;
        // The killer is whoever hit last, or nobody if no hit has landed since Init.
        character->Die(LastHitOwner());
    }
    // The player's ragdoll is left in place here; others end at once.
    if (!wakeUper->IsPlayer()) EndAsCorpse();
}

void RagdollStatus::DieSoon() {
    // Runs on this component, so a DeInit within the delay cancels it.
    StartRoutine(DieAfter(CleanUpDelay));
}

Routine RagdollStatus::DieAfter(float seconds) {
    co_await Seconds(seconds);
    EndAsCorpse();
}

void RagdollStatus::EndAsCorpse() {
    // Stopped first, so that no get-up still in progress acts on a body that is being taken down.
    wakeUper->StopAllRoutines();
    wakeUper->DeInitRagdoll(true);
}

void RagdollStatus::Drowning(float waterDepth, float /*counter*/) {
    // Comes before the Dead test, so a corpse that slides into water is reported too.
    wakeUper->Drowning(waterDepth);
    if (Dead) return;
    OnDie();
    // Asks Rigidbodies() again instead of relying on the cached list, which may have been cleared
    // during the death.
    for (const auto& body : Rigidbodies()) {
        if (body) body->SetVelocity({});
    }
}

}  // namespace Game::Enemy
