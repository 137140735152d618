/*
 * Replaces the hero by a dummy body that falls limp, lies until it may wake and then stands up.
 * PushForce starts this, and EachFrame leads the state from Ragdoll through ResettingBones and
 * StandingUp back to Idle, while Resurrect ends it early from any state. TakeHerosPlace and
 * GivePlaceBack hand the pose over and back and belong together, as do SuspendHero and ResumeHero.
 * The bone list, the stand-up poses and the snapshot of the fallen body share one index order.
 */
#include "game/player/hero/DummyRagdoll.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedRenderer.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/controls/schemes/KrInputSchemeBase.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/hero/MainPlayerRagdollEvent.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "packages/events/Bus.h"
#include "packages/motion/MotionAnimator.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float DefaultTimeToWakeUp = 0.5f;   // Seconds.
constexpr float RestingSpeed = 0.5f;          // Metres per second.
constexpr float OnBackAngle = 45.0f;          // Degrees between the belly and the sky.
constexpr float ResurrectionPoseTime = 1.0f;  // Seconds into the stand-up.
// These index both the stand-up clips and their sampled poses, so the configured clips must come
// in this order.
constexpr std::size_t FromFront = 0;
constexpr std::size_t FromBack = 1;

/// Poses everything below `copy` like its namesake below `source`.
void CopyBones(const SceneObject& source, const SceneObject& copy) {
    for (const auto& bone : copy.Children()) {
        const auto namesake = source.FindChild(bone->Name());
        // A bone that has no namesake or is inactive is skipped together with everything below it.
        if (!namesake || !bone->IsActive()) continue;
        bone->SetLocalPose(namesake->LocalPosition(), namesake->LocalRotation());
        bone->SetLocalScale(namesake->LocalScale());
        CopyBones(*namesake, *bone);
    }
}

void SetMeshesShown(const Animator& model, bool shown) {
    for (const auto& mesh : model.GetComponentsInChildren<SkinnedRenderer>(Inactive::Include)) mesh->SetEnabled(shown);
}

}  // namespace

void DummyRagdoll::WhenAwake() {
    _Character = GetComponent<KrCharacter>();
    _ragdollRigidbodies = dummy->GetComponentsInChildren<RigidBody>(Inactive::Include);
    _hipsBone = dummy->Bone(HumanBone::Hips);
    _bones = _hipsBone->Tree();

    // Samples the pose in which each stand-up begins: an offset of 0.25 in a clip of 2 seconds is
    // the pose at 0.5 seconds. A missing clip still adds a pose, which keeps the indices in step.
    for (const ClipInfoTransform& standUp : _standUpStateName) {
        if (const auto clip = FindClip(standUp.clipName))
            clip->Sample(dummy->Object(), standUp.offsetClip * clip->Length);
        _standUpBoneSideTransforms.push_back(CurrentPose());
    }
    SetDummyLimp(false);
    SetHeroSolid(true);
}

void DummyRagdoll::EachFrame() {
    if (_currentState == ZombieState::Ragdoll) {
        LieAndWait();
    } else if (_currentState == ZombieState::ResettingBones) {
        _elapsedResetBonesTime += Time::Delta();
        // A reset time of zero counts as finished and avoids the division. Otherwise 0.1 of 0.5
        // seconds gives a share of 0.2.
        const float share = _timeToResetBones > 0.0f ? _elapsedResetBonesTime / _timeToResetBones : 1.0f;
        BlendBones(share);
        if (share >= 1.0f) BeginStandUp();
    } else if (_currentState == ZombieState::StandingUp && !dummy->CurrentState().IsName(choosingState.clipName)) {
        GivePlaceBack();
        ResumeHero();
    }
}

void DummyRagdoll::PushForce(Vec3 force, bool mayWakeUp) {
    // Someone already down gets no new force. Only a push that forbids waking has an effect, and
    // it keeps him down until Resurrect.
    if (_currentState != ZombieState::Idle) {
        // He has died while down, or while getting up.
        if (!mayWakeUp) {
            canWakeUp = false;
            GoLimp();
        }
        return;
    }

    SuspendHero();
    TakeHerosPlace();
    // Must come before the force, since kinematic bodies do not react to forces.
    GoLimp();
    dummy->Bone(HumanBone::Chest)->GetComponentInParent<RigidBody>()->AddForce(force, ForceMode::Impulse);
    // A time that is still positive is kept; the default only replaces one that has run out.
    if (_timeToWakeUp <= 0.0f) _timeToWakeUp = DefaultTimeToWakeUp;
    canWakeUp = mayWakeUp;
    ::Events::Bus::Raise(MainPlayerRagdollEvent{true});
    // ResumeHero releases this block.
    ++GlobalVariables::blockInput;
}

void DummyRagdoll::Throw(Vec3 velocity) {
    if (_currentState != ZombieState::Ragdoll) return;
    // One velocity for all parts moves the body as a whole instead of pulling at its joints.
    for (const auto& part : _ragdollRigidbodies) part->SetVelocity(velocity);
}

void DummyRagdoll::TestForce() {
    PushForce(forceDebug, true);
}

void DummyRagdoll::Resurrect() {
    if (_currentState != ZombieState::Idle) {
        // Chooses the side and takes the snapshot that BlendBones needs. The full share then skips
        // the blending, and the clip is sampled partway through, so the hero takes over a
        // half-risen pose.
        PrepareStandUp();
        BlendBones(1.0f);
        dummy->SetEnabled(true);
        if (const auto clip = FindClip(choosingState.clipName)) clip->Sample(dummy->Object(), ResurrectionPoseTime);
        GivePlaceBack();
    }
    ResumeHero();
}

void DummyRagdoll::SuspendHero() {
    if (_Character->IsMoveToCar()) Game::Character::PlayerInteractionsManager::Instance()->AbandonWalkToVehicle();
    if (_Character->IsAiming()) _Character->KrCharacterAiming()->ToggleAiming();
    _Character->WeaponController()->HideWeapon();
    SetHeroSolid(false);
    GetComponent<RigidBody>()->SetUsesGravity(false);

    Motion::MotionAnimator& motion = *_Character->motionAnimator;
    motion.RootMotion = Motion::RootMotionMode::Off;
    motion.ClearAllTags();
    motion.IdleTraits.Clear();
    if (const auto scheme = _Character->InputScheme()) scheme->Disable();
}

void DummyRagdoll::ResumeHero() {
    _currentState = ZombieState::Idle;
    SetHeroSolid(true);
    _Character->ControllerWrapper()->SetEnabled(true);
    _Character->motionAnimator->RootMotion = Motion::RootMotionMode::Applicator;

    // A restart may have lifted his block already.
    GlobalVariables::ReleaseInputBlock();
    if (const auto scheme = _Character->InputScheme()) scheme->Enable();
    _Character->WeaponController()->ShowWeapon();
    _Character->RestartSwim();
    ::Events::Bus::Raise(MainPlayerRagdollEvent{false});
}

void DummyRagdoll::TakeHerosPlace() {
    SceneObject& body = dummy->Object();
    dummyHips = _hipsBone;
    oldParent = _hipsBone->Parent();
    body.SetParent(nullptr);
    // Only the heading is taken over, so the dummy's root is upright even if the hero's model is
    // tilted.
    body.SetPose(original->Object().Position(), Quat::FromYaw(original->Object().Euler().y));
    CopyBones(original->Object(), body);
    // A rider's skeleton may sit shifted in his model. The stand-up poses, which he takes back, need it in its place.
    const Engine::Pose hips{_hipsBone->Position(), _hipsBone->Rotation()};
    if (oldParent != body) oldParent->SetLocalPose({}, {});
    _hipsBone->SetPose(hips.Position, hips.Rotation);
    body.SetActive(true);
    SetMeshesShown(*dummy, true);

    for (const auto& mesh : original->GetComponentsInChildren<SkinnedRenderer>()) {
        // Only meshes that were visible are remembered, so those hidden for other reasons stay
        // hidden when he returns.
        if (!mesh->IsEnabled()) continue;
        mesh->SetEnabled(false);
        _meshRenderer.push_back(mesh);
    }
}

void DummyRagdoll::GivePlaceBack() {
    SceneObject& body = dummy->Object();
    // The hero moves before the dummy becomes his child; the other way round he would carry it off
    // with him.
    Object().SetPose(body.Position(), body.Rotation());
    body.SetParent(Object());
    CopyBones(body, original->Object());
    original->Object().SetLocalRotation(Quat::Identity);
    body.SetActive(false);
    SetMeshesShown(*dummy, false);

    // Emptying the list while reading it leaves nothing from this fall for the next one.
    for (const auto& mesh : std::exchange(_meshRenderer, {})) {
        if (mesh) mesh->SetEnabled(true);
    }
}

void DummyRagdoll::GoLimp() {
    _Character->ControllerWrapper()->SetEnabled(false);
    // A running animator would overwrite the pose that physics gives the bones.
    dummy->SetEnabled(false);
    SetDummyLimp(true);
    _currentState = ZombieState::Ragdoll;
}

// A body that is thrown off a fallen bike, or pressed down by a wheel, can get under the ground.
void DummyRagdoll::KeepAboveGround() {
    constexpr float Reach = 1.5f;      // Metres.
    constexpr float Clearance = 0.6f;  // Metres.
    // The ray starts 1.5 m above the hips and ends at them, so a hit means that the ground is
    // higher than they are. At a distance of 1.1 the hips lie 0.4 m under, and a lift of 1.5 - 1.1
    // + 0.6 = 1.0 brings them 0.6 m above it.
    const Ray down{_hipsBone->Position() + Vec3::Up * Reach, Vec3::Down};
    const auto ground = Physics::Raycast(down, Reach, LayerMask::Named({"Terrain"}), Triggers::Ignore);
    if (!ground) return;
    dummy->Object().Translate(Vec3::Up * (Reach - ground->Distance + Clearance), Space::World);
    // Stops the body, which would otherwise keep the speed that took it under.
    Throw({});
}

void DummyRagdoll::LieAndWait() {
    KeepAboveGround();
    // A thrown rider leaves his vehicle after the push, which makes him solid; his capsule would shove the body for
    // ever.
    GetComponent<Collider>()->SetEnabled(false);
    _Character->ControllerWrapper()->SetEnabled(false);

    if (_timeToWakeUp > 0.0f) _timeToWakeUp -= Time::Delta();
    // The camera follows the hidden hero, so he keeps up with the body however far it is thrown.
    Object().SetPosition(_hipsBone->Position().WithY(Object().Position().y));
    // Waking needs all three: permission, a finished timer and a first body part that has nearly
    // come to rest.
    if (!canWakeUp || _timeToWakeUp > 0.0f || _ragdollRigidbodies.at(0)->Velocity().Length() > RestingSpeed) return;

    PrepareStandUp();
    _elapsedResetBonesTime = 0.0f;
    _currentState = ZombieState::ResettingBones;
}

void DummyRagdoll::PrepareStandUp() {
    // With the hips' forward axis 20 degrees from straight up he lies on his back; at 90 degrees,
    // on his side, the front clip is used.
    const std::size_t side = Vec3::Angle(_hipsBone->Forward(), Vec3::Up) < OnBackAngle ? FromBack : FromFront;
    choosingState = _standUpStateName.at(side);
    choosingStandupSide = _standUpBoneSideTransforms.at(side);
    // Physics has to let go before the bones are posed by hand.
    SetDummyLimp(false);

    // The root goes under the hips and takes the heading that the clip plays in, while the body stays as it lies.
    SceneObject& body = dummy->Object();
    const Engine::Pose hips{_hipsBone->Position(), _hipsBone->Rotation()};
    const Vec3 heading = (_hipsBone->Up() * -choosingState.sideUp).Flat().Normalized();
    // Hips that point straight up or down give no level heading, and the root then keeps its own.
    if (heading != Vec3::Zero) body.SetForward(heading);
    body.SetPosition(hips.Position);
    _hipsBone->SetPose(hips.Position, hips.Rotation);

    Object().SetPosition(body.Position());
    // Taken after the root has moved, because the local pose of the hips depends on it.
    _ragdollBoneTransforms = CurrentPose();
}

// A share of 0 is the body as it lies, 1 the first pose of the clip. Empty bones are passed over
// but keep their index.
void DummyRagdoll::BlendBones(float share) {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (!_bones[i]) continue;
        const BoneTransform& from = _ragdollBoneTransforms[i];
        const BoneTransform& to = choosingStandupSide[i];
        _bones[i]->SetLocalPose(Vec3::Lerp(from.Position, to.Position, share),
                                Quat::Lerp(from.Rotation, to.Rotation, share));
    }
}

void DummyRagdoll::BeginStandUp() {
    dummy->SetEnabled(true);
    // Starts at the offset that WhenAwake sampled, so the clip goes on from the pose where the
    // blend ended.
    dummy->Play(choosingState.clipName, 0, choosingState.offsetClip);
    _Character->ControllerWrapper()->SetEnabled(true);
    _currentState = ZombieState::StandingUp;
}

void DummyRagdoll::SetDummyLimp(bool limp) {
    for (const auto& part : _ragdollRigidbodies) {
        // Either physics moves the parts and they collide, or they are posed and touch nothing.
        part->SetKinematic(!limp);
        if (const auto shape = part->GetComponent<Collider>()) shape->SetEnabled(limp);
    }
}

void DummyRagdoll::SetHeroSolid(bool solid) {
    GetComponent<RigidBody>()->SetKinematic(!solid);
    GetComponent<Collider>()->SetEnabled(solid);
    if (_Character->motionAnimator) _Character->motionAnimator->SetEnabled(solid);
}

DummyRagdoll::Pose DummyRagdoll::CurrentPose() const {
    Pose pose;
    for (const auto& bone : _bones) {
        // A lost bone gets a placeholder, so later indices still match _bones.
        pose.push_back(bone ? BoneTransform{bone->LocalPosition(), bone->LocalRotation()} : BoneTransform{});
    }
    return pose;
}

Ref<AnimationClip> DummyRagdoll::FindClip(const std::string& name) const {
    if (!dummy->HasGraph()) return nullptr;
    for (const auto& clip : dummy->Graph()->Clips()) {
        if (clip->AssetName() == name) return clip;
    }
    return nullptr;
}

}  // namespace Kr::Scripts
