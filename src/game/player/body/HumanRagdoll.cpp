/*
 * Swaps a living body for a limp ragdoll and hands over its pose, a push from the last hit and, if
 * it may get up again, its health. The shorter forms of ReplaceOnRagdoll lead to the one that
 * takes a reference, which chooses a ragdoll, poses it, switches the living body off and then sets
 * up drowning, camera and waking. These steps share currentRagdoll, which must be set before
 * GetRagdollHips is asked. ClearCurrentRagdoll ends the cycle and uses specificRagdollTemplate to
 * tell a pooled ragdoll from the shared one.
 */
#include "game/player/body/Human.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/CameraManager.h"
#include "game/camera/modes/CameraMode.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/ragdoll/RagdollDrowning.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/sensors/SurfaceSensor.h"
#include "game/vehicles/transformer/Transformer.h"

using namespace Engine;
using Game::GlobalComponent::PoolManager;

namespace Game::Character::CharacterController {
namespace {

/// Returns whether any grant is left.
bool CountGrant(int& count, bool granted) {
    // Grants are counted so that they can overlap: after two grants and one revoke the count is 1
    // and the protection holds. A surplus revoke stops at 0, so the next grant still takes effect
    // at once.
    count = std::max(0, count + (granted ? 1 : -1));
    return count > 0;
}

void WatchRagdoll(Ref<SceneObject> hips, bool canWakeUp) {
    const auto rig = CameraManager::Instance();
    rig->SetCameraTarget(hips);
    if (canWakeUp) {
        rig->GetCurrentCameraMode()->SetCameraConfigMode("Ragdoll");
    } else {
        rig->SetMode(Modes::Type::Dead);
    }
}

}  // namespace

bool Human::AllowRagdoll() const {
    return static_cast<bool>(RagdollWakeUper);
}

void Human::SetRDCollInvul(bool granted) {
    rdCollInvul = CountGrant(rdCollInvulCount, granted);
}

void Human::SetRDExpInvul(bool granted) {
    rdExpInvul = CountGrant(rdExpInvulCount, granted);
}

void Human::SetRDFullInvul(bool granted) {
    SetRDCollInvul(granted);
    SetRDExpInvul(granted);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    // A transformer gets no ragdoll here if it could wake up, nor while it has the form of a car.
    if (IsTransformer && (canWakeUp || Transformer->currentForm == TransformerForm::Car)) return;
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
    auto pushed = ragdoll->FindChild("hips");
    if (!pushed) pushed = ragdoll->FindChild("metarig/hips");
    // The push comes after posing, because CopyTransformRecurse sets the velocity of the bodies
    // and would overwrite it.
    pushed->GetComponent<RigidBody>()->AddForce(forceVector, ForceMode::Impulse);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning) {
    const Ref<SceneObject> ragdoll = ChooseRagdoll(canWakeUp);
    currentRagdoll = ragdoll;
    PoseRagdoll(ragdoll);
    initRagdoll = ragdoll;

    Object().SetActive(false);
    if (mainRigidbody) mainRigidbody->SetVelocity(Vec3::Zero);
    animController->Reset();

    if (isDrowning) {
        ragdollDrowning = ragdoll->AddComponent<Enemy::RagdollDrowning>();
        // The living body is switched off by now, so it is the ragdoll's hips that must be buoyed up.
        ragdollDrowning->Init(GetRagdollHips(), animController->SurfaceSensor->CurrWaterSurfaceHeight());
    }
    if (dynamic_cast<Player*>(this)) WatchRagdoll(GetRagdollHips(), canWakeUp);
    if (canWakeUp) {
        PrepareGettingUp(ragdoll);
    } else if (DestroyTime > 0) {
        DestroyRagdollTime = Time::Now() + DestroyTime;
    }
}

Ref<SceneObject> Human::ChooseRagdoll(bool canWakeUp) {
    // A ragdoll already in use is taken again, so a second call poses the same one anew.
    if (currentRagdoll) return currentRagdoll;
    if (!canWakeUp && !IsTransformer) {
        specificRagdollTemplate = PlayerDieManager::Instance()->GetSpecificRagdoll(LastDamageType());
    }
    return specificRagdollTemplate ? PoolManager::Instance()->GetFromPool(specificRagdollTemplate)
                                   : PlayerManager::Instance()->PlayerRagdoll();
}

void Human::PoseRagdoll(Ref<SceneObject> ragdoll) {
    ragdoll->SetPose(Object().Position(), Object().Rotation());
    // The cap also replaces the stored damage. With a VelocityTreshold of 50 and a
    // VelocityReduction of 10, a hit of 80 counts as 50 and gives 5 times the hit vector.
    SetLastDamage(std::min(LastDamage(), VelocityTreshold));
    velocityDamage = LastHitVector() * LastDamage() / VelocityReduction;

    // Switched off while the bones are moved, so that physics does not act on a half-copied pose.
    ragdoll->SetActive(false);
    CopyTransformRecurse(rootModel, ragdoll);
    ragdoll->SetActive(true);
    ragdoll->SetParent(Object().Parent());
}

void Human::PrepareGettingUp(Ref<SceneObject> ragdoll) {
    if (!RagdollWakeUper) return;
    auto waker = ragdoll->GetComponentInChildren<Enemy::RagdollWakeUper>();
    // A ragdoll that already carries a waker keeps it, and only Init is repeated with the present
    // health.
    if (!waker) {
        waker = PoolManager::Instance()->GetFromPool<Enemy::RagdollWakeUper>(RagdollWakeUper);
        waker->Object().SetParent(GetRagdollHips());
        waker->Object().SetLocalPosition(Vec3::Zero);
    }
    waker->Init(Object(), Health->Max, Health->Current, Defence, Faction);
}

void Human::ClearCurrentRagdoll() {
    if (!currentRagdoll) return;
    if (specificRagdollTemplate) {
        PoolManager::Instance()->ReturnToPool(currentRagdoll);
        // Left set, this would make the next ragdoll that can wake up come from the same template,
        // since ChooseRagdoll picks a new one only for deaths.
        specificRagdollTemplate = nullptr;
    } else {
        currentRagdoll->SetActive(false);
    }
    Destroy(ragdollDrowning);
    currentRagdoll = nullptr;
}

// Goes from parent to child, because moving a parent later would carry its placed children along.
// Children are matched by name, and one without a counterpart keeps its pose together with all
// below it.
void Human::CopyTransformRecurse(Ref<SceneObject> source, Ref<SceneObject> ragdoll) {
    ragdoll->SetPose(source->Position(), source->Rotation());
    ragdoll->SetLocalScale(source->LocalScale());
    ragdoll->SetLayer(LayerNumber);
    if (const auto body = ragdoll->GetComponent<RigidBody>()) body->SetVelocity(velocityDamage);
    for (const auto& child : ragdoll->Children()) {
        if (const auto counterpart = source->FindChild(child->Name())) CopyTransformRecurse(counterpart, child);
    }
}

Ref<SceneObject> Human::GetHips() {
    if (!hips) hips = GetHipsTransform(rootModel);
    return hips;
}

// Looked up anew at each call, unlike the cached hips of the living body, because currentRagdoll
// changes. Null without a ragdoll.
Ref<SceneObject> Human::GetRagdollHips() const {
    return GetHipsTransform(currentRagdoll);
}

Ref<SceneObject> Human::GetHipsTransform(Ref<SceneObject> model) {
    const auto animator = model ? model->GetComponentInChildren<Animator>(Inactive::Include) : nullptr;
    return animator ? animator->Bone(HumanBone::Hips) : nullptr;
}

Ref<SceneObject> Human::GetMetarig() {
    if (!metarig) metarig = rootModel->FindChild("metarig");
    return metarig;
}

}  // namespace Game::Character::CharacterController
