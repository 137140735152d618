/*
 * Declares the component that drives a mech's animator from its inputs and remembers, between
 * calls, whether a new turn may start.
 */
#pragma once

#include "engine/core/Component.h"

namespace Game::Mech {

class DrivableMech;
struct MechInputs;

/// Walks and turns a mech through its animator.
class MechAnimationController : public Engine::Component {
public:
    static constexpr float turnBackInputValue = -0.9f;

    bool isSpider = false;
    Engine::Ref<Engine::Animator> animator;
    // False from the moment a turn is asked for until a call to Move finds no turn asked for.
    bool buttonsAvailableForUse = true;

    void Move(const MechInputs& inputs);
    void StandUp();
    void Down();
    void ResetMechPosition();
    void DisableAnimator();

    void WhenAwake() override;

private:
    void TurnOnTheSpot(const MechInputs& inputs);
    bool MayShoot(const MechInputs& inputs) const;

    Engine::Ref<DrivableMech> drivableMech;
    bool makeShoot = false;
    // The pending switch-off begun by Down, kept so that StandUp can stop it.
    Engine::RoutineHandle poweringDown;
};

}  // namespace Game::Mech
