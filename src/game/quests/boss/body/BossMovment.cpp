/*
 * Drives a boss's navigation agent and turns its body, with the animation controller deciding what
 * is allowed. Each frame the agent's wanted speed goes to the animation controller, whose state in
 * turn holds back walking and turning during an action or after death.
 */
#include "game/quests/boss/body/BossMovment.h"

#include "engine/navigation/NavAgent.h"
#include "game/quests/boss/body/BossAnimationController.h"

namespace Game::Mission::Boss {

using namespace Engine;

void BossMovment::EachFrame() {
    // A desired velocity of length 3 with a modifier of 0.5 gives the animation a speed of 1.5.
    m_BossAnimationController->m_Speed = m_NavMeshAgent->DesiredVelocity().Length() * m_SpeedModifier;
}

bool BossMovment::IsBusy() const {
    return !m_BossAnimationController->CanPlayAction();
}

bool BossMovment::MayTurn(bool actionControl) const {
    // Death blocks every turn, but an action does so only when actionControl is true, so a caller
    // can pass false to keep turning in the middle of an attack.
    return !m_BossAnimationController->IsDead() && !(actionControl && IsBusy());
}

void BossMovment::SetDestination(Vec3 position) {
    if (!m_BossAnimationController->IsDead() || !IsBusy()) m_NavMeshAgent->SetDestination(position);
}

void BossMovment::Stoping(bool stopMove) {
    // Passing false is only a request: a busy or dead boss stays stopped, and the call must be
    // repeated once the action is over to let the agent go.
    m_NavMeshAgent->SetStopped(stopMove || IsBusy() || m_BossAnimationController->IsDead());
}

void BossMovment::RotateToTarget(Vec3 target, float speed, bool actionControl) {
    if (!MayTurn(actionControl)) return;
    SceneObject& body = Object();
    // The speed is the largest step for this one call, with no frame time applied, so the caller
    // has to scale it.
    body.SetForward(Vec3::RotateTowards(body.Forward(), target - body.Position(), speed, 0));
}

void BossMovment::Rotate(float x, float y, float z, bool actionControl) {
    if (MayTurn(actionControl)) Object().Rotate(Vec3{x, y, z});
}

void BossMovment::SetActiveAgent(bool value) {
    m_NavMeshAgent->SetEnabled(value);
}

float BossMovment::remainingDistance() const {
    return m_NavMeshAgent->RemainingDistance();
}

float BossMovment::stoppingDistance() const {
    return m_NavMeshAgent->StoppingDistance;
}

bool BossMovment::pathPending() const {
    return m_NavMeshAgent->IsPathPending();
}

}  // namespace Game::Mission::Boss
