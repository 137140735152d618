/*
 * Answers the questions by which StateController::CheckTransitions picks a transition's true or
 * false target. What is asked about lives in the controller and its parts, so the assets can be
 * shared. ScanDecision and SelectPlayerTransformDecision also change the boss while answering,
 * which makes their place in a state's transition list matter: they do nothing if an earlier
 * transition has already moved the boss on.
 */
#include "game/quests/boss/ai/Decision.h"

#include "engine/core/Time.h"
#include "game/quests/boss/ai/EnemyStats.h"
#include "game/quests/boss/ai/StateController.h"
#include "game/quests/boss/body/BossHitEntity.h"
#include "game/quests/boss/body/BossMovment.h"

namespace Game::Mission::Boss {

using namespace Engine;

bool ActiveStateDecision::Decide(Ref<StateController> controller) {
    return controller->chaseTarget && controller->chaseTarget->IsActiveInScene();
}

bool FullHealthDecision::Decide(Ref<StateController> controller) {
    // Compares with a tolerance, since health is a float share: 1 gives false, 0.9 gives true.
    return !Math::Approximately(controller->m_HitEntity->GetHpStatus(), 1);
}

bool HealthLowerThanDecision::Decide(Ref<StateController> controller) {
    // Strictly below: with value 0.5, a share of 0.5 gives false and 0.49 gives true.
    return controller->m_HitEntity->GetHpStatus() < value;
}

bool OnHitDecision::Decide(Ref<StateController> controller) {
    constexpr float RecentHit = 0.3f;  // Seconds.
    return Time::Now() - controller->m_HitEntity->m_LastHitTime < RecentHit;
}

bool RangeDecision::Decide(Ref<StateController> controller) {
    const auto target = controller->chaseTarget;
    // Without a target the answer is false, the same as for one out of range.
    return target && Vec3::Distance(controller->Object().Position(), target->Position()) < range;
}

bool ScanDecision::Decide(Ref<StateController> controller) {
    const EnemyStats& stats = *controller->m_EnemyStats;
    // Halts and turns the boss on each check, so the transition's false target must stay empty for
    // the search to last: any state there would be entered at the first check.
    controller->m_Movment->Stoping(true);
    controller->m_Movment->RotateToTarget(controller->m_HitEntity->m_ChaserPosition,
                                          stats.searchingTurnSpeed * Time::Delta(), true);
    return controller->CheckIfCountDownElapsed(stats.searchDuration);
}

bool SelectPlayerTransformDecision::Decide(Ref<StateController> controller) {
    // False until a PlayerTransformTracker has handed over its object; the boss keeps the target
    // it had.
    if (!m_PlayerTransform) return false;
    controller->chaseTarget = m_PlayerTransform;
    return true;
}

bool TimeOverStateDesition::Decide(Ref<StateController> controller) {
    return controller->stateTimeElapsed > time;
}

}  // namespace Game::Mission::Boss
