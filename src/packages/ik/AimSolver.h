#pragma once

#include "packages/ik/Solver.h"

namespace Ik {

/// Bends the spine and chest so that a gun points at a target.
class AimSolver : public Solver {
public:
    Engine::Ref<Engine::SceneObject> Target;
    Engine::Ref<Engine::SceneObject> AimTransform;  ///< Its forward is pointed; the chest when empty.
    float Weight = 1;
    float MaxAngle = 50;  ///< Degrees of correction.

    void WhenEnabled() override { shownWeight = 0; }
    void AfterFrame() override;

private:
    float shownWeight = 0;
};

}  // namespace Ik
