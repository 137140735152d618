/*
 * Turns a state's per-frame orders into calls on the boss's movement and shooting parts. The
 * actions keep no progress of their own: the target and the next waypoint live in the
 * StateController, so one action asset can serve several bosses.
 */
#include "game/quests/boss/ai/Action.h"

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "game/quests/boss/ai/EnemyStats.h"
#include "game/quests/boss/ai/StateController.h"
#include "game/quests/boss/attacks/BossShooting.h"
#include "game/quests/boss/body/BossMovment.h"

namespace Game::Mission::Boss {

using namespace Engine;

namespace {

void WalkTo(StateController& controller, Vec3 place) {
    controller.m_Movment->SetDestination(place);
    // Lifts the halt that an attack, a scan or a turn on the spot may have left.
    controller.m_Movment->Stoping(false);
}

}  // namespace

void AttackAction::Act(Ref<StateController> controller) {
    controller->m_Movment->Stoping(stopMove);
    if (rotateToTarget && controller->chaseTarget) {
        // Aims at twice the search speed: 120 gives 240, or 4.8 for a frame of 0.02 seconds.
        const float aimingSpeed = 2 * controller->m_EnemyStats->searchingTurnSpeed;
        controller->m_Movment->RotateToTarget(controller->chaseTarget->Position(), aimingSpeed * Time::Delta(), false);
    }
    // Asked again every frame; Atack ignores the call while an action is running or the weapon is
    // not ready.
    controller->m_Shooting->Atack(indexWeapon);
}

void ChaseAction::Act(Ref<StateController> controller) {
    if (controller->chaseTarget) WalkTo(*controller, controller->chaseTarget->Position());
}

void PatrolAction::Act(Ref<StateController> controller) {
    // An empty list throws here, before the modulo below could divide by zero.
    WalkTo(*controller, controller->m_WayPoints.at(controller->nextWayPoint).position);
    const BossMovment& legs = *controller->m_Movment;
    // Waits until no path is pending, so that a distance read while the route is still being
    // worked out does not count as arrival.
    if (legs.remainingDistance() < legs.stoppingDistance() && !legs.pathPending()) {
        // Wraps to the first point: with 4 points, 3 becomes (3 + 1) % 4 = 0.
        controller->nextWayPoint = (controller->nextWayPoint + 1) % SizeOf(controller->m_WayPoints);
    }
}

void RotateToChaserAction::Act(Ref<StateController> controller) {
    controller->m_Movment->Stoping(true);
    if (controller->chaseTarget)
        controller->m_Movment->RotateToTarget(controller->chaseTarget->Position(), turnSpeed * Time::Delta(), true);
}

void WalkToPoint::Act(Ref<StateController> controller) {
    // A patrol that follows starts from this point instead of the one it had left off at.
    controller->nextWayPoint = indexLevelPoint;
    WalkTo(*controller, controller->m_WayPoints.at(indexLevelPoint).position);
}

}  // namespace Game::Mission::Boss
