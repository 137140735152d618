#pragma once

#include "engine/core/Asset.h"

namespace Game::Mission::Boss {

class StateController;

/// Something that a state does every frame. Many states and bosses may share one.
class Action : public Engine::Asset {
public:
    virtual void Act(Engine::Ref<StateController> controller) = 0;
};

/// Attacks with one of the boss's weapons.
class AttackAction : public Action {
public:
    int indexWeapon = 0;
    bool stopMove = false;
    bool rotateToTarget = false;

    void Act(Engine::Ref<StateController> controller) override;
};

/// Goes after the target.
class ChaseAction : public Action {
public:
    void Act(Engine::Ref<StateController> controller) override;
};

/// Walks the arena's points in turn.
class PatrolAction : public Action {
public:
    void Act(Engine::Ref<StateController> controller) override;
};

/// Stands and turns to the target.
class RotateToChaserAction : public Action {
public:
    float turnSpeed = 120.0f;  ///< Radians per second.

    void Act(Engine::Ref<StateController> controller) override;
};

/// Walks to one of the arena's points.
class WalkToPoint : public Action {
public:
    int indexLevelPoint = 0;

    void Act(Engine::Ref<StateController> controller) override;
};

}  // namespace Game::Mission::Boss
