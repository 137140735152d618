/*
 * Gives the rest of the boss one place to ask for walking and turning, so that callers need not
 * check for death or a running action before they turn it. Both references must be set before the
 * first frame, because EachFrame uses them unchecked.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Mission::Boss {

class BossAnimationController;

/// Walks and turns a boss.
class BossMovment : public Engine::Component {
public:
    Engine::Ref<BossAnimationController> m_BossAnimationController;
    Engine::Ref<Engine::NavAgent> m_NavMeshAgent;
    // Scales only the speed reported to the animation, not the agent's own pace.
    float m_SpeedModifier = 1.0f;

    void SetDestination(Engine::Vec3 position);
    // With false the agent moves only if the boss is alive and free to act.
    void Stoping(bool stopMove);
    void RotateToTarget(Engine::Vec3 target, float speed, bool actionControl);
    void Rotate(float x, float y, float z, bool actionControl);
    void SetActiveAgent(bool value);
    float remainingDistance() const;
    float stoppingDistance() const;
    bool pathPending() const;

    void EachFrame() override;

private:
    bool IsBusy() const;
    bool MayTurn(bool actionControl) const;
};

}  // namespace Game::Mission::Boss
