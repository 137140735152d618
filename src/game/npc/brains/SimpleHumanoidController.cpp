/*
 * Keeps a calm body turned towards MovePoint until a hit hands it over to a fighter. Move()
 * decides on each call whether to advance, then goes through the virtual MoveToPoint, which here
 * only stores the point; walking subclasses override it to call WalkTowards. The hit listener
 * added in Init is removed in DeInit, before the base class shuts down.
 */
#include "game/npc/brains/SimpleHumanoidController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/foundation/registry/GameManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/fighting/TargetInfo.h"
#include "game/npc/sensors/DummyNPCSensor.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Managers::GameManager;

void SimpleHumanoidController::Init(Ref<BaseNPC> controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    // Starting from his own position makes the distance zero, so he does not set off for a point
    // left from earlier.
    MovePoint = controlledNPC->Object().Position();
    controlledNPC->StatusNpc->OnHitEvent.Add(this, &SimpleHumanoidController::BecomeSmartOnHit);
}

void SimpleHumanoidController::DeInit() {
    if (CurrentControlledNpc)
        CurrentControlledNpc->StatusNpc->OnHitEvent.Remove(this, &SimpleHumanoidController::BecomeSmartOnHit);
    BaseControllerNPC::DeInit();
}

bool SimpleHumanoidController::CanMove() const {
    return (!ObstacleSensor || ObstacleSensor->CanMove()) && allowMove;
}

void SimpleHumanoidController::Move() {
    // The distance includes height. At the default of 1, a body exactly 1 away stands, and one 1.1
    // away walks if CanMove() allows it.
    isMoving = Vec3::Distance(CurrentControlledNpc->Object().Position(), MovePoint) > StoppingDistance && CanMove();
    LerpLookToPoint(MovePoint);
    if (isMoving) {
        MoveToPoint(MovePoint);
    } else {
        StayOnPosition();
    }
}

void SimpleHumanoidController::MoveToPoint(Vec3 point) {
    MovePoint = point;
}

void SimpleHumanoidController::LerpLookToPoint(Vec3 point) {
    TurnTowards(point, RotateSpeed);
}

void SimpleHumanoidController::StayOnPosition() {
    CurrentControlledNpc->NPCAnimator->SetBool("Walk", false);
}

void SimpleHumanoidController::WalkTowards(Vec3 point) {
    MovePoint = point;
    CurrentControlledNpc->NPCAnimator->SetBool("Walk", true);
    const Ref<RigidBody> body = CurrentControlledNpc->NPCRigidbody;
    // Only the slope comes from the point; the heading comes from the facing, so he walks in a
    // curve while still turning. For a point 3 ahead and 4 up, climb is 0.8.
    const float climb = (point - body->Position()).Normalized().y;
    const Vec3 direction = CurrentControlledNpc->Object().Forward().WithY(climb).Normalized();
    body->MovePosition(body->Position() + direction * Time::Delta() * WalkingSpeed);
}

void SimpleHumanoidController::BecomeSmartOnHit(Ref<HitEntity> disturber) {
    // The local keeps the body at hand for the log below, whatever BecomeFighter does to the
    // member.
    const auto body = CurrentControlledNpc;
    const auto fighter = body ? body->BecomeFighter() : nullptr;
    if (!fighter) return;
    fighter->InitBackToDummyLogic();
    if (DebugLog_SimpleHumanoidController && GameManager::ShowDebugs && disturber) {
        Log::Info("{} was hit by {}", body->Object().Name(), disturber->Object().Name());
    }
    fighter->AddPersonalTarget(disturber, TargetInfo::ReasonTarget::Personal);
}

}  // namespace Game::Enemy
