#include "game/city/props/ObjectProps.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/progress/AddExpEvent.h"
#include "packages/events/Bus.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Character::CharacterController::AddExpEvent;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::PoolManager;

namespace {

// In seconds.
constexpr float CheckPeriod = 1;
constexpr float ReturnDelay = 5;
constexpr float EffectTime = 5;

constexpr float SpeedPerOwnMass = 5;  // Each 5 m/s lets a body shift its own mass once more.
constexpr float ForceFactor = 50;
constexpr float PushRadius = 5;     // Metres.
constexpr float LightPropMass = 2;  // Kilograms.
constexpr float ExperienceForAHit = 4;
constexpr float RestingSpeed = 0.5f;  // Metres a second.

}  // namespace

Ref<RigidBody> ObjectProps::MainBody() {
    if (!_rigidbody) _rigidbody = GetComponent<RigidBody>();
    return _rigidbody;
}

void ObjectProps::WhenStarted() {
    originalPos = Object().Position();
    originalRot = Object().Euler();
    // Not a routine, which would end for good the first time that the prop is stashed.
    CallRepeatedly(CheckPeriod, CheckPeriod, [this] { CountDownToReturn(); });
}

void ObjectProps::WhenBecameVisible() {
    isVisible = true;
}

void ObjectProps::WhenBecameInvisible() {
    isVisible = false;
}

void ObjectProps::CountDownToReturn() {
    // Once the prop has come to rest, whoever set it moving is done with it: a car that shoves it on later is no doing
    // of his. It is given the moment after the knock to get going.
    if (knockedBy && Time::Now() - knockedAt >= CheckPeriod && MainBody()->Velocity().Length() < RestingSpeed) {
        knockedBy = nullptr;
    }
    if (isVisible && delayRespawn > 0) delayRespawn = ReturnDelay;
    delayRespawn = std::max(delayRespawn - CheckPeriod, 0.0f);
    if (delayRespawn > 0) return;
    MainBody()->SetKinematic(true);
    knockedBy = nullptr;
    Object().SetPose(originalPos, Quat::FromEuler(originalRot));
}

void ObjectProps::Push(Ref<RigidBody> rig, Vec3 contactPoint, Ref<HitEntity> driver) {
    const float speed = rig->Velocity().Length();
    if (MainBody()->Mass() >= rig->Mass() * (speed / SpeedPerOwnMass + 1)) return;
    SetKnockedBy(driver);
    KnockLoose();
    MainBody()->AddExplosionForce(speed * ForceFactor, contactPoint.WithY(Object().Position().y), PushRadius);
    ShowHitEffect(1);
}

void ObjectProps::Hit(Ref<HitEntity> owner, Vec3 dir, Vec3 pos) {
    if (MainBody()->Mass() <= LightPropMass) ShowHitEffect(0.5f);
    if (MainBody()->IsKinematic() && owner && owner == GlobalVariables::Instance()->MainCharacter()) {
        Events::Bus::Raise(AddExpEvent{ExperienceForAHit, false});
    }
    SetKnockedBy(owner);
    KnockLoose();
    MainBody()->AddForceAtPosition(dir * ForceFactor, pos);
}

void ObjectProps::LetLoose(Ref<HitEntity> mover) {
    if (MainBody()->IsKinematic()) SetKnockedBy(mover);
    MainBody()->SetKinematic(false);
}

void ObjectProps::SetKnockedBy(Ref<HitEntity> mover) {
    knockedBy = mover;
    knockedAt = Time::Now();
}

void ObjectProps::KnockLoose() {
    MainBody()->SetKinematic(false);
    MainBody()->SetConstraints(Freeze::None);
    delayRespawn = ReturnDelay;
}

void ObjectProps::ShowHitEffect(float scale) {
    if (!hitVFX) return;
    const auto pool = PoolManager::Instance();
    const auto effect = pool->GetFromPool(hitVFX, Object().Position(), Quat::Identity);
    effect->SetLocalScale(hitVFX->LocalScale() * scale);
    pool->ReturnToPoolWithDelay(effect, EffectTime);
}

void ObjectProps::WhenTriggerEnters(Ref<Collider> other) {
    const auto victim = other->GetComponent<HitEntity>();
    // A prop that stands still, or has come to rest where it fell, hurts nobody, and must not set passers-by against
    // the hero.
    if (!victim || MainBody()->IsKinematic()) return;
    const Vec3 velocity = MainBody()->Velocity();
    if (victim == GlobalVariables::Instance()->MainCharacter() || velocity.Length() < RestingSpeed) return;
    // The hit is his who set the prop moving: a bin that a mugger's bat or a passing car sent flying is no crime of
    // the hero's.
    victim->OnHit(DamageType::Collision, knockedBy, damage * velocity.Length(), victim->Object().Position(), velocity);
}

}  // namespace Kr::Scripts
