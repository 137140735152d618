#pragma once

#include "engine/Forward.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Component.h"

namespace Ik {

/// Base of the solvers. They correct the pose of the humanoid animator on, below or above their object after each
/// frame in which it wrote one, so a correction never piles on the one before.
class Solver : public Engine::Component {
public:
    static constexpr int HookOrder = Engine::Order::IkSolvers;

protected:
    /// Empty when the animator has written no pose in this frame.
    Engine::Ref<Engine::SceneObject> PosedBone(Engine::HumanBone bone);

private:
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Ik
