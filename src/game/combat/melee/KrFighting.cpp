/*
 * Runs the hero's unarmed strikes. Attack starts a routine that picks a target, gives the motion
 * event a contact and begins it. While the event plays, that routine pushes the target out of the
 * hero's body, and a second one opens and closes the damage triggers by the tags of the pose. The
 * chosen target, the ignored colliders and the favoured tags are kept in fields for the length of
 * a strike, and EndStrike takes the tags and collision exemptions back.
 */
#include "game/combat/melee/KrFighting.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/combat/melee/MeleeDamageTrigger.h"
#include "game/combat/weapons/HitBoxes.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/updates/ManagerUpdateDispatcher.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/TrajectoryGenerator.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Enemy::HumanoidStatusNPC;
using Game::Weapons::CharacterLayerMask;
using Game::Weapons::MeleeDamageTrigger;

namespace Kr::Scripts {

namespace {

constexpr const char* CombatTag = "Combat1";
constexpr int StrikesPerKick = 5;
constexpr float StickDeadZone = 0.01f;

// Seconds.
constexpr float StanceTime = 0.5f;
constexpr float TriggerCheckPeriod = 0.1f;

// Metres.
constexpr float Reach = 3.0f;
constexpr float ChestHeight = 1.5f;
constexpr float LowKickHeight = 0.2f;
constexpr float LowKickReach = 5.0f;
constexpr float OverlapMargin = 0.1f;

// Degrees.
constexpr int FanHalfAngle = 30;
constexpr int FanStep = 10;

float HeadingBetween(const SceneObject& from, const SceneObject& to) {
    // Wrapped into the range from 0 to 360, so a yaw of -90 becomes 270.
    return Math::Repeat((to.Position() - from.Position()).Yaw(), 360);
}

}  // namespace

void KrFighting::WhenAwake() {
    character = GetComponent<KrCharacter>();
}

void KrFighting::WhenDisabled() {
    // A strike that is cut short must not leave the hero unable to strike again.
    StopAllRoutines();
    if (!character || !character->motionAnimator) return;
    if (isAttacking) EndStrike();
    CloseTriggers();
    // DoAttack was stopped before it could drop this tag itself.
    character->motionAnimator->RequiredTags.Remove(CombatTag);
}

void KrFighting::Attack() {
    if (isAttacking || !Object().IsActiveInScene()) return;
    // Set before the routine starts, so a second call during the strike is refused.
    isAttacking = requestAttack = true;
    StartRoutine(DoAttack());
}

Routine KrFighting::DoAttack() {
    const auto animator = character->motionAnimator;
    if (requestAttack) {
        requestAttack = false;
        BeginStrike();
        StartRoutine(CheckActiveState(animator));
        while (!animator->IsEventComplete()) {
            KeepTargetOutside();
            co_await NextFrame();
        }
        EndStrike();
    }
    // isAttacking is already false here, so the next strike can begin while the stance is still
    // held.
    co_await Seconds(StanceTime);
    animator->RequiredTags.Remove(CombatTag);
}

void KrFighting::BeginStrike() {
    const Vec3 view = GlobalVariables::Instance()->MainCamera()->Object().Forward().Flat();
    AimAtCharacter(view, PassThroughNeighbours());
    // Loose objects are tried only when no character was found. AimAtCharacter has cleared the old
    // contacts by then, so the order of these two calls matters.
    const bool kicksLow = !hitEntity && AimAtLooseObject(view);

    const bool warps = static_cast<bool>(hitEntity);
    normalAttack->HorizontalOnly = true;
    // Only a character draws the strike towards him. A loose object gets a contact, but the event
    // plays without warping.
    normalAttack->MatchPosition = normalAttack->MatchRotation = warps;
    normalAttack->MotionWarp = normalAttack->RotationWarp = warps ? Motion::WarpType::Linear : Motion::WarpType::None;

    const int strike = Math::TruncateToInt(currentTimeCombo);
    currentTimeCombo += 1;
    // Sides alternate and each fifth strike is a kick: strike 0 is a left kick, 1 a right punch, 5
    // a right kick and 10 a left kick. A low kick keeps its side but is always a kick.
    strikeTags = {strike % 2 == 0 ? "Left" : "Right", kicksLow || strike % StrikesPerKick == 0 ? "Kick" : "Punch"};
    if (kicksLow) strikeTags.push_back("KickLow");

    const auto animator = character->motionAnimator;
    animator->RequiredTags.Add(CombatTag);
    for (const std::string& tag : strikeTags) animator->FavourTags.Add(tag);
    animator->BeginEvent(normalAttack);
}

void KrFighting::EndStrike() {
    for (const std::string& tag : strikeTags) character->motionAnimator->FavourTags.Remove(tag);
    // passedColliders is the record of which pairs were switched off, so it is cleared only after
    // they collide again.
    for (const auto& collider : passedColliders) Physics::IgnoreCollision(character->collider, collider, false);
    strikeTags.clear();
    passedColliders.clear();
    isAttacking = false;
}

Ref<HumanoidStatusNPC> KrFighting::PassThroughNeighbours() {
    Ref<HumanoidStatusNPC> first;
    for (const auto& collider : Physics::OverlapSphere(Object().Position(), Reach, CharacterLayerMask())) {
        // The sphere is centred on the hero, so his own collider can be among the results.
        if (&collider->Object() == &Object()) continue;
        Physics::IgnoreCollision(character->collider, collider);
        passedColliders.push_back(collider);
        // This is the first humanoid in the order of the query, not the nearest one.
        if (!first) first = collider->GetComponentInParent<HumanoidStatusNPC>();
    }
    return first;
}

void KrFighting::AimAtCharacter(Vec3 view, Ref<HumanoidStatusNPC> neighbour) {
    const Vec3 stick = character->trajectoryGenerator->InputVector;
    // The stick is turned by the camera's yaw, so the strike goes where the player pushes as seen
    // on screen. Inside the dead zone the camera's own direction is used.
    const Vec3 direction = stick.Length() > StickDeadZone ? Quat::FromYaw(view.Yaw()) * stick : view;
    // At 4 metres per second and the default factor, the reach is 3 + 0.5 * 4 = 5 metres.
    const float reach = Reach + factorSpeed * character->ControllerWrapper()->Velocity().Length();

    hitEntity = nullptr;
    normalAttack->ClearContacts();
    Motion::EventContact contact;
    // CheckAttack sets hitEntity on its way and can return true with it null, when the nearest hit
    // is no character. The neighbour is then used as the fallback.
    if (CheckAttack(direction, reach, contact) && hitEntity) {
        if (hitEntity->BaseNPC) hitEntity->BaseNPC->FacingTarget(Object());
        normalAttack->AddContact(contact.Position, contact.Yaw);
    } else if (neighbour) {
        hitEntity = neighbour;
        const SceneObject& target = neighbour->Object();
        normalAttack->AddContact(target.Position() + Vec3::Up * ChestHeight, HeadingBetween(Object(), target));
    }
}

bool KrFighting::AimAtLooseObject(Vec3 view) {
    const auto hit = Physics::Raycast({Object().Position() + Vec3::Up * LowKickHeight, view}, LowKickReach,
                                      LayerMask::Named({"SmallDynamic"}));
    if (!hit) return false;
    normalAttack->AddContact(hit->Point, HeadingBetween(Object(), *hit->Object));
    // The event does not warp rotation for a loose object, so the hero is turned here at once.
    Object().SetForward(view);
    return true;
}

void KrFighting::KeepTargetOutside() {
    if (!hitEntity || hitEntity->IsDead() || !hitEntity->Object().IsActiveInScene()) return;
    const float radius = character->ControllerWrapper()->Radius();
    const Ray towards{Object().Position(), hitEntity->Object().Position() - Object().Position()};
    const auto hit = Physics::Raycast(towards, radius + OverlapMargin, CharacterLayerMask());
    // The first thing on the ray must be the target himself; with someone else in between, he is
    // left where he is.
    if (!hit || hit->Object->GetComponentInParent<HumanoidStatusNPC>() != hitEntity) return;

    // The move is queued, not made here. The target may be gone when it runs, hence the check
    // inside, and the hero's position is read at that moment while the offset is the one from now.
    ManagerUpdateDispatcher::Instance()->Enqueue(
        Guarded(this, [this, target = hitEntity, offset = towards.Direction * 2 * radius] {
            if (target) target->Object().SetPosition(Object().Position() + offset);
        }));
}

bool KrFighting::CheckAttack(Vec3 direction, float distance, Motion::EventContact& contact) {
    contact = {};
    for (const float height : rayHeights) {
        auto hits = CastRays(Object().Position() + Vec3::Up * height, distance, direction);
        std::erase_if(hits,
                      [&](const RayHit& hit) { return hit.Object->GetComponentInParent<KrCharacter>() == character; });
        // The first height with a hit decides, so something struck at 0.1 metres wins over a
        // nearer object at 1.5.
        if (hits.empty()) continue;

        const RayHit& nearest = *std::min_element(hits.begin(), hits.end(),
                                                  [&](const RayHit& x, const RayHit& y) { return Comparison(x, y); });
        contact = {nearest.Point, HeadingBetween(Object(), *nearest.Object)};
        const auto entity = nearest.Object->GetComponent<HitEntity>();
        // The struck object must carry a HitEntity itself. A wall in front therefore yields true
        // with a null hitEntity.
        hitEntity = entity ? entity->GetComponentInParent<HumanoidStatusNPC>() : nullptr;
        return true;
    }
    return false;
}

std::vector<RayHit> KrFighting::CastRays(Vec3 pointCheck, float radius, Vec3 direction) const {
    std::vector<RayHit> hits;
    for (const Vec3 axis : {Object().Up(), Object().Right()}) {
        // Seven angles from -30 to 30 about each axis make 14 rays. The middle ray is cast twice,
        // which does no harm as only the nearest hit is taken.
        for (int angle = -FanHalfAngle; angle <= FanHalfAngle; angle += FanStep) {
            const Ray ray{pointCheck, Quat::AngleAxis(static_cast<float>(angle), axis) * direction};
            const auto along = Physics::RaycastAll(ray, radius, maskHit);
            hits.insert(hits.end(), along.begin(), along.end());
        }
    }
    return hits;
}

bool KrFighting::Comparison(const RayHit& x, const RayHit& y) const {
    const Vec3 position = Object().Position();
    // Squared lengths sort in the same order as lengths and need no square root.
    return (x.Object->Position() - position).SqrLength() < (y.Object->Position() - position).SqrLength();
}

Routine KrFighting::CheckActiveState(Ref<Motion::MotionAnimator> animator) {
    // A chained strike begins between two checks, and takes the triggers over with a routine of its own.
    const float strike = currentTimeCombo;
    // The loop also ends when another event has replaced this one, and the triggers are then
    // closed below.
    while (!animator->IsEventComplete() && animator->CurrentEventId() == normalAttack->Id()) {
        for (const Sc::DamageEvent& limb : damageEventObject) {
            limb.damageObject->GetComponent<MeleeDamageTrigger>()->SetAttackStatus(animator->HasUserTag(limb.tag));
        }
        // Tags are sampled about ten times a second, so a trigger can open or close some 0.1
        // seconds after the pose changes.
        co_await Seconds(TriggerCheckPeriod);
        if (strike != currentTimeCombo) co_return;
    }
    CloseTriggers();
}

void KrFighting::CloseTriggers() {
    for (const Sc::DamageEvent& limb : damageEventObject) {
        const auto trigger = limb.damageObject ? limb.damageObject->GetComponent<MeleeDamageTrigger>() : nullptr;
        if (trigger && trigger->DamageTrigger) trigger->SetAttackStatus(false);
    }
}

}  // namespace Kr::Scripts
