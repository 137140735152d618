#pragma once

#include "packages/ik/Solver.h"

namespace Ik {

/// Puts a hand or foot on a target, such as the left hand on a gun's grip.
class LimbSolver : public Solver {
public:
    static constexpr int HookOrder = Solver::HookOrder + 1;  ///< The gun is aimed before a hand is put on it.

    Engine::HumanBone End = Engine::HumanBone::LeftHand;
    Engine::Ref<Engine::SceneObject> Target;  ///< Nothing is done while it is empty or inactive.
    float PositionWeight = 1;
    float RotationWeight = 1;

    void AfterFrame() override;
};

}  // namespace Ik
