/*
 * Declares the dancer's controller, with her clips set from outside and her state, target and
 * agent open to other code through plain accessors.
 */
#pragma once

#include <vector>

#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/venue/AnimationConfig.h"

namespace Game::Enemy {
class BaseNPC;
}  // namespace Game::Enemy

namespace Kr::Scripts {

class RandomAnimation;

/// A dancer who goes from table to table.
class ClubModel : public Game::Enemy::BaseControllerNPC {
public:
    std::vector<AnimationConfig> dancePG;
    std::vector<AnimationConfig> clipWalk;

    /// 0 walking, 1 dancing.
    int CurrentState() const { return currentState; }
    // Changes the number alone: no clip is played, and neither the agent nor timeDance is touched.
    void SetCurrentState(int value) { currentState = value; }
    Engine::Ref<Engine::SceneObject> PointTarget() const { return pointTarget; }
    // Affects the facing taken at the next Dance; the agent keeps its destination.
    void SetPointTarget(Engine::Ref<Engine::SceneObject> value) { pointTarget = value; }
    Engine::Ref<Engine::NavAgent> AgentNavmesh() const { return agentNavmesh; }
    void SetAgentNavmesh(Engine::Ref<Engine::NavAgent> value) { agentNavmesh = value; }
    void Init(Engine::Ref<Game::Enemy::BaseNPC> npc) override;

    // Turns part of the way, by the frame's time, so a full turn takes repeated calls.
    void LerpLookToPoint(Engine::Vec3 point);

    void EachFrame() override;

private:
    void WalkToNextTable();
    void Dance();
    void Play(const std::vector<AnimationConfig>& clips);

    Engine::Ref<RandomAnimation> anmationRandom;
    // Seconds of dancing left, counted down outside the walking state.
    float timeDance = 0;
    int currentState = 0;
    Engine::Ref<Engine::SceneObject> pointTarget;
    Engine::Ref<Engine::NavAgent> agentNavmesh;
};

}  // namespace Kr::Scripts
