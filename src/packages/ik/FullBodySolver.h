#pragma once

#include <array>

#include "packages/ik/Solver.h"

namespace Ik {

enum class Effector { LeftHand, RightHand, LeftFoot, RightFoot };

inline constexpr std::size_t EffectorCount = 4;

/// Draws a humanoid's hands and feet to targets. It finds the bones by itself.
class FullBodySolver : public Solver {
public:
    void SetGoal(Effector effector, Engine::Ref<Engine::SceneObject> target, float weight);

    void AfterFrame() override;

private:
    struct Goal {
        Engine::Ref<Engine::SceneObject> Target;
        float Weight = 0;
    };

    std::array<Goal, EffectorCount> goals;
};

}  // namespace Ik
