/*
 * Takes a fallen character from physics to a get-up clip and then puts the original character
 * object back in its place. Init starts in Ragdolled; a wake request records the bones and enters
 * BlendToAnim, AfterFrame aligns and blends until Animated, and a delayed routine then calls
 * DeInitRagdoll. A request to fall during Animated cancels that routine and returns to Ragdolled.
 * mainObject also serves as the sign that the ragdoll is still in use: once DeInitRagdoll has
 * cleared it, wake requests, blending, drowning and a second ending do nothing.
 */
#include "game/npc/ragdoll/RagdollWakeUper.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/CameraManager.h"
#include "game/camera/modes/CameraMode.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/ragdoll/RagdollDrowning.h"
#include "game/npc/ragdoll/RagdollMark.h"
#include "game/npc/ragdoll/RagdollState.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/Human.h"
#include "game/player/body/Player.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::CameraManager;
using Game::Character::CharacterController::AnimationController;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::Player;
using Game::GlobalComponent::PoolManager;

void RagdollWakeUper::Init(Ref<SceneObject> character, float maxHp, float currentHp,
                           const Character::CharacterController::Defence& defence, Factions::Faction faction) {
    // The graph is bound here but the animator is left off, so that physics holds the bones until
    // BeginGetUp enables it.
    anim = GetComponentInParent<Animator>();
    anim->SetGraph(WakeUpAnimController->Graph());
    anim->Rebind();
    anim->SetEnabled(false);
    rootTransform = anim->Object();

    mainObject = character;
    mainHitEntity = character->GetComponent<HitEntity>();
    // One of these two casts has to succeed, because humanoidNPC is read for the destroy time
    // whenever mainHuman is null. Later code tells heroes from NPCs by the same test.
    mainHuman = mainHitEntity.As<Human>();
    humanoidNPC = mainHitEntity.As<HumanoidStatusNPC>();
    ragDollDestroyTime = mainHuman ? mainHuman->DestroyTime : humanoidNPC->RagdollDestroyTime;
    CurrentState = RagdollState::Ragdolled;

    rdStatus = GetComponent<RagdollStatus>();
    rdStatus->Init(maxHp, currentHp, defence, rootTransform, faction);
    rdStatus->CheckWakeUpAbility();
    knockdownTime = Time::Now();

    // Rebuilt on each Init, since a pooled ragdoll would otherwise keep the bones of its previous
    // use. Bones tagged "Untweakable" are left out and so are not blended by BlendBones.
    bodyParts.clear();
    for (const auto& bone : rootTransform->Tree(Inactive::Skip)) {
        if (bone->Tag() != "Untweakable") bodyParts.push_back({bone, {}, {}});
    }
}

// True for any Human, not just a Player; ReviveHero makes that further distinction itself.
bool RagdollWakeUper::IsPlayer() const {
    return static_cast<bool>(mainHuman);
}

Vec3 RagdollWakeUper::BonePosition(HumanBone bone) const {
    return anim->Bone(bone)->Position();
}

// Each request counts in one state only: waking in Ragdolled, falling in Animated. During
// BlendToAnim both are ignored, so a blend that has begun is not interrupted from here.
void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!mainObject) return;
    if (wakeUp && CurrentState == RagdollState::Ragdolled) BeginGetUp();
    if (!wakeUp && CurrentState == RagdollState::Animated) FallBack();
}

void RagdollWakeUper::BeginGetUp() {
    // Resetting knockdownTime as well makes TryWakeup count its ten seconds from this attempt, not
    // from the first fall.
    rdEndTime = knockdownTime = Time::Now();
    anim->SetEnabled(true);
    CurrentState = RagdollState::BlendToAnim;
    // The world pose has to be stored before the clip moves the bones, because BlendBones fades
    // away from it.
    for (BodyPart& part : bodyParts) {
        if (!part.Transform) continue;
        part.StoredPosition = part.Transform->Position();
        part.StoredRotation = part.Transform->Rotation();
    }
    // The line from feet to head gives the direction in which the body lies, and the hips give the
    // place; AlignRootWithRagdoll uses both.
    rdFeetPosition = (BonePosition(HumanBone::LeftToes) + BonePosition(HumanBone::RightToes)) / 2;
    rdHeadPosition = BonePosition(HumanBone::Head);
    rdHipPosition = BonePosition(HumanBone::Hips);

    // Hips that face upwards mean a body lying on its back. A forward of (0, 0.8, 0.6) has y above
    // zero, so the back clip and its length are chosen together.
    const bool onBack = anim->Bone(HumanBone::Hips)->Forward().y > 0;
    currentReplaceTime = onBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    anim->SetBool(onBack ? "GetUpFromBack" : "GetUpFromChest", true);
}

// Stopping the routines cancels the pending ReplaceOnNpcWithDelay, which would otherwise bring the
// character back while the body is on the ground again.
void RagdollWakeUper::FallBack() {
    StopAllRoutines();
    rdStatus->CheckWakeUpAbility();
    anim->SetEnabled(false);
    CurrentState = RagdollState::Ragdolled;
}

void RagdollWakeUper::AfterFrame() {
    if (CurrentState != RagdollState::BlendToAnim || !mainObject || mainHitEntity->IsDead()) return;
    // With the default times, 0.03 s after the start this is -0.02, so the root is aligned and the
    // weight stays 1. At 0.30 s it is 0.25 and the weight is 0.5; from about 0.55 s the weight is
    // 0.
    const float sinceAligned = Time::Now() - rdEndTime - getUpTransTime;
    if (sinceAligned <= 0) AlignRootWithRagdoll();
    const float ragdollWeight = sinceAligned <= 0 ? 1.0f : Math::Clamp01(1 - sinceAligned / BlendTime);
    BlendBones(ragdollWeight);
    // Comparing a float with exactly zero works because Clamp01 returns 0 for everything at or
    // below it.
    if (ragdollWeight == 0) FinishBlend();
}

// Moves the root so that the animated hips land on the recorded hips, takes the height from the
// ground, then turns the root to match the way the body lies. The order matters: the bones are
// read again after the move.
void RagdollWakeUper::AlignRootWithRagdoll() {
    Vec3 root = rootTransform->Position() + rdHipPosition - BonePosition(HumanBone::Hips);
    // The ray starts above the root, so ground slightly higher than the root is still found. Hits
    // on the body itself are skipped, and the first other hit sets the height. With no such hit,
    // the height from the hip offset stays.
    for (const RayHit& hit :
         Physics::RaycastAll({root + Vec3::Up, Vec3::Down}, Math::Infinity, RayLayerMask, Triggers::Ignore)) {
        if (hit.Object->IsUnder(rootTransform)) continue;
        root.y = hit.Point.y;
        break;
    }
    rootTransform->SetPosition(root);

    const Vec3 feet = (BonePosition(HumanBone::LeftFoot) + BonePosition(HumanBone::RightFoot)) / 2;
    const Vec3 animated = (BonePosition(HumanBone::Head) - feet).Flat();
    const Vec3 fallen = (rdHeadPosition - rdFeetPosition).Flat();
    // Both directions are flattened, so this is a pure turn about the vertical. If the clip's body
    // lies 90 degrees away from the fallen one, the root turns by those 90 degrees.
    rootTransform->Rotate(Vec3::Up, Vec3::SignedAngle(animated, fallen, Vec3::Up));
}

// A weight of 1 gives the stored ragdoll pose and 0 the animated one; at 0.25 each rotation is
// three quarters of the way to the clip.
void RagdollWakeUper::BlendBones(float ragdollWeight) {
    const auto hips = anim->Bone(HumanBone::Hips);
    for (const auto& [bone, position, rotation] : bodyParts) {
        if (!bone || bone == rootTransform) continue;
        // Only the hips are moved. The other bones hang from their parents and follow through
        // rotation, which keeps the limbs at their own length. The root is skipped because
        // AlignRootWithRagdoll places it.
        if (bone == hips) bone->SetPosition(Vec3::Lerp(bone->Position(), position, ragdollWeight));
        bone->SetRotation(Quat::Slerp(bone->Rotation(), rotation, ragdollWeight));
    }
}

void RagdollWakeUper::FinishBlend() {
    // Keeps the heading alone, so that the character stands upright without pitch or roll.
    rootTransform->SetRotation(Quat::FromYaw(rootTransform->Euler().y));
    anim->SetBool("GetUpFromBack", false);
    anim->SetBool("GetUpFromChest", false);
    CurrentState = RagdollState::Animated;
    StartRoutine(ReplaceOnNpcWithDelay(currentReplaceTime));
}

Routine RagdollWakeUper::ReplaceOnNpcWithDelay(float time) {
    co_await Seconds(time);
    DeInitRagdoll(false);
}

// Ends the ragdoll once, either as a corpse or by reviving the character. The return to the pool
// comes last, since the steps before it still read this component's fields.
void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    // Given up first, because the character's death asks for this same ending again.
    const auto character = std::exchange(mainObject, nullptr);
    if (!character) return;
    // The root is matched to the body only during a get-up, so a dead or instantly ended ragdoll
    // uses the hips for the position instead.
    character->SetPose(mainObjectDead || instantly ? BonePosition(HumanBone::Hips) : rootTransform->Position(),
                       rootTransform->Rotation());
    SetupRagdollMark(Object().Parent());

    anim->SetEnabled(false);
    // Registered before the branches below, which may return the body to the pool. The animator is
    // captured by itself because this component goes back to the pool first when a corpse lingers.
    PoolManager::Instance()->AddBeforeReturnEvent(rootTransform,
                                                  [animator = anim](Ref<SceneObject>) { animator->SetGraph(nullptr); });
    rdStatus->DeInit();
    if (mainObjectDead) {
        LeaveCorpse(callOnDieEvent);
    } else {
        Revive(character);
    }
    PoolManager::Instance()->ReturnToPool(this);
}

// A destroy time of zero or less sets no removal timer. At time 40 with a destroy time of 15, a
// Human is given the moment 55, while the pool is given the delay 15.
void RagdollWakeUper::LeaveCorpse(bool callOnDieEvent) {
    if (callOnDieEvent) mainHitEntity->OnDieEventCaller();
    if (ragDollDestroyTime <= 0) return;
    if (mainHuman) {
        mainHuman->SetDestroyRagdollTime(Time::Now() + ragDollDestroyTime);
    } else {
        PoolManager::Instance()->ReturnToPoolWithDelay(rootTransform, ragDollDestroyTime);
    }
}

void RagdollWakeUper::Revive(Ref<SceneObject> character) {
    // Damage taken as a ragdoll is carried over before the character is activated. This reads
    // rdStatus after its DeInit, so Health has to outlast that call.
    mainHitEntity->Health->Current = rdStatus->Health->Current;
    if (mainHuman) {
        ReviveHero();
    } else {
        PoolManager::Instance()->ReturnToPool(rootTransform);
    }
    character->SetActive(true);
}

void RagdollWakeUper::ReviveHero() {
    mainHuman->ClearCurrentRagdoll();
    CurrentState = RagdollState::Ragdolled;
    if (const auto hero = mainHuman.As<Player>()) {
        if (const auto rig = CameraManager::Instance(); rig && rig->GetCurrentCameraMode()) {
            // The current mode is fetched again after the reset, as the reset may have replaced it
            // and "Default" has to reach the mode now in use.
            if (rig->GetCurrentCameraMode() != rig->ActivateModeOnStart) rig->ResetCameraMode();
            rig->SetCameraTarget(hero->Object());
            rig->GetCurrentCameraMode()->SetCameraConfigMode("Default");
        }
        hero->ResetRotation();
        hero->SetEnabled(true);
        if (const auto animation = hero->GetComponent<AnimationController>()) animation->ResetCollisionNormal();
    }
    mainHuman->CheckReloadOnWakeUp();
}

// A Human passes the change on with its sign turned, so 10 becomes Change(-10). For an NPC the
// amount is not used: any change knocks him down again if he is in Animated.
void RagdollWakeUper::OnHealthChange(float amount) {
    if (mainHuman) {
        mainHuman->Health->Change(-amount);
    } else {
        SetRagdollWakeUpStatus(false);
    }
}

void RagdollWakeUper::Drowning(float waterDepth) {
    if (!humanoidNPC || !mainObject) return;
    SetRagdollWakeUpStatus(false);
    const auto hips = anim->Bone(HumanBone::Hips);
    const auto floating = hips->GetOrAddComponent<RagdollDrowning>();
    // Removes the floating component when this ragdoll is pooled, so that the hips do not carry it
    // into their next use.
    PoolManager::Instance()->AddBeforeReturnEvent(this, [floating](Ref<SceneObject>) { Destroy(floating); });
    floating->Init(hips, waterDepth);
}

// Helps a Human who has been down for more than ForceWakeupTime: pushes big bodies away, at the
// price of damage to the ragdoll. The push and the damage repeat on every call, while the limbs
// are loosened at most once per ResistTimeout.
void RagdollWakeUper::TryWakeup() {
    if (!mainHuman || Time::Now() - knockdownTime <= ForceWakeupTime) return;
    const Vec3 centre = Object().Position();
    for (const auto& pinning :
         Physics::OverlapSphere(centre, PushRigidbodiesRadius, LayerMask::Named({"BigDynamic"}))) {
        if (const auto body = pinning->Body()) body->AddExplosionForce(PushForce, centre, PushRigidbodiesRadius);
    }
    rdStatus->OnHit(DamageType::Instant, nullptr, PeriodicDamage, centre, {});

    if (Time::Now() - resistTime <= ResistTimeout) return;
    resistTime = Time::Now();
    for (const BodyPart& part : bodyParts) {
        if (part.Transform && part.Transform->GetComponent<RigidBody>()) {
            // Halves each joint's turn away from its identity rotation: 80 degrees becomes 40, and
            // 20 the next time.
            part.Transform->SetLocalRotation(Quat::Slerp(part.Transform->LocalRotation(), Quat::Identity, 0.5f));
        }
    }
}

void RagdollWakeUper::PlaceEntityToRagdollPlace() {
    if (mainObject) mainObject->SetPosition(BonePosition(HumanBone::Hips));
}

void RagdollWakeUper::SetupRagdollMark(Ref<SceneObject> object) {
    if (object) object->GetOrAddComponent<RagdollMark>();
}

}  // namespace Game::Enemy
