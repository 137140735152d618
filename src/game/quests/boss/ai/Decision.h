#pragma once

#include "engine/Forward.h"
#include "engine/core/Asset.h"

namespace Game::Mission::Boss {

class StateController;

/// A question that a state asks every frame. Many states and bosses may share one.
class Decision : public Engine::Asset {
public:
    virtual bool Decide(Engine::Ref<StateController> controller) = 0;
};

/// Whether the boss's target is active.
class ActiveStateDecision : public Decision {
public:
    bool Decide(Engine::Ref<StateController> controller) override;
};

/// True when health is not full, despite the name.
class FullHealthDecision : public Decision {
public:
    bool Decide(Engine::Ref<StateController> controller) override;
};

/// Whether health has fallen below a share of its maximum.
class HealthLowerThanDecision : public Decision {
public:
    float value = 0.5f;

    bool Decide(Engine::Ref<StateController> controller) override;
};

/// Whether the boss was hit just now.
class OnHitDecision : public Decision {
public:
    float timeInterval = 0.2f;

    bool Decide(Engine::Ref<StateController> controller) override;
};

/// Tests the distance to the target.
class RangeDecision : public Decision {
public:
    float range = 0.0f;  ///< Metres.

    bool Decide(Engine::Ref<StateController> controller) override;
};

/// Turns the boss to where the last hit came from, until its search time is over.
class ScanDecision : public Decision {
public:
    bool Decide(Engine::Ref<StateController> controller) override;
};

/// Makes the player the boss's target.
class SelectPlayerTransformDecision : public Decision {
public:
    bool Decide(Engine::Ref<StateController> controller) override;
    void SetPlayerTransform(Engine::Ref<Engine::SceneObject> player) { m_PlayerTransform = player; }
    bool PlayerTransfromIsNull() const { return !m_PlayerTransform; }

private:
    Engine::Ref<Engine::SceneObject> m_PlayerTransform;
};

/// Whether the state has lasted long enough.
class TimeOverStateDesition : public Decision {
public:
    float time = 0.0f;  ///< Seconds.

    bool Decide(Engine::Ref<StateController> controller) override;
};

}  // namespace Game::Mission::Boss
