/*
 * Runs the current state once a frame: first its actions, then its transitions, of which at most
 * one is taken. SetupAI must come first, since nothing runs until it has switched the AI on and
 * set the start state.
 */
#include "game/quests/boss/ai/StateController.h"

#include "engine/core/Time.h"
#include "game/quests/boss/ai/AIGraph.h"
#include "game/quests/boss/ai/Action.h"
#include "game/quests/boss/ai/Decision.h"
#include "game/quests/boss/ai/State.h"
#include "game/quests/boss/body/BossMovment.h"

namespace Game::Mission::Boss {

using namespace Engine;

bool StateController::TransitionToState(Ref<AI::State> next) {
    // A null target means staying, so the state's clock runs on.
    if (next == remainState) return false;
    state = next;
    OnExitState();
    return true;
}

void StateController::SetupAI(bool aiActivationFromManager, const std::vector<MissionPoint>& wayPoints) {
    m_WayPoints = wayPoints;
    aiActive = aiActivationFromManager;
    // The graph is needed only when the AI is switched on.
    if (aiActive) state = m_AiGragh->m_StartState;
    m_Movment->SetActiveAgent(aiActive);
}

void StateController::EachFrame() {
    if (!aiActive || !state) return;
    // Added before the update, so that decisions count this frame too.
    stateTimeElapsed += Time::Delta();
    UpdateState();
}

void StateController::UpdateState() {
    DoActions();
    CheckTransitions();
}

void StateController::DoActions() {
    for (const auto& action : state->actions) action->Act(this);
}

void StateController::CheckTransitions() {
    for (const auto& transition : state->transitions) {
        // Stops at the first transition that changes the state. Those after it belong to the state
        // just left, and asking them could move the boss a second time in one frame.
        if (TransitionToState(transition.decision->Decide(this) ? transition.trueState : transition.falseState)) return;
    }
}

}  // namespace Game::Mission::Boss
