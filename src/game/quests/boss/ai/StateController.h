/*
 * Holds what one boss's AI knows while it runs: its parts, waypoints, target, state and the time
 * spent in it. Actions and decisions are shared assets that get this object with each call, and
 * they read and write its public fields to pass facts between states.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/quests/boss/MissionPoint.h"

namespace Game::Mission::Boss::AI {
class AIGraph;
class State;
}  // namespace Game::Mission::Boss::AI

namespace Game::Mission::Boss {

class BossHitEntity;
class BossMovment;
class BossShooting;
class EnemyStats;

/// Runs a boss's graph of states.
class StateController : public Engine::Component {
public:
    // Null on purpose: a transition whose chosen target was left empty compares equal to it and
    // changes nothing.
    static inline const Engine::Ref<Game::Mission::Boss::AI::State> remainState{};

    Engine::Ref<Game::Mission::Boss::AI::AIGraph> m_AiGragh;
    Engine::Ref<Engine::SceneObject> eyes;
    Engine::Ref<EnemyStats> m_EnemyStats;
    Engine::Ref<BossHitEntity> m_HitEntity;
    Engine::Ref<BossMovment> m_Movment;
    Engine::Ref<BossShooting> m_Shooting;

    std::vector<Game::Mission::MissionPoint> m_WayPoints;
    // Index into m_WayPoints, kept when the state changes, so a patrol resumes where it broke off.
    int nextWayPoint = 0;
    // Null until a decision sets it; users test it first.
    Engine::Ref<Engine::SceneObject> chaseTarget;
    float stateTimeElapsed = 0.0f;  ///< Seconds.

    Engine::Ref<Game::Mission::Boss::AI::State> currentState() const { return state; }
    void SetupAI(bool aiActivationFromManager, const std::vector<MissionPoint>& wayPoints);
    bool TransitionToState(Engine::Ref<Game::Mission::Boss::AI::State> next);
    // True from the exact moment on: with 4 seconds asked, 3.9 gives false and 4.0 gives true.
    bool CheckIfCountDownElapsed(float duration) const { return duration <= stateTimeElapsed; }
    // Called when state already holds the next one, whose time then starts at 0.
    void OnExitState() { stateTimeElapsed = 0.0f; }
    void UpdateState();
    void DoActions();
    void CheckTransitions();

    void EachFrame() override;

private:
    bool aiActive = false;
    Engine::Ref<Game::Mission::Boss::AI::State> state;
};

}  // namespace Game::Mission::Boss
