#pragma once

#include "engine/Forward.h"
#include "packages/motion/ControllerWrapper.h"

namespace Motion {

/// Hands the root motion of the motion animator on its object to the controller wrapper on or above that object.
class RootMotionApplicator : public Engine::Component {
public:
    bool EnableGravity = true;  ///< Only remembered: falling is the wrapper's business.

    Engine::Ref<ControllerWrapper> Controller();
    /// The object that is moved: the wrapper's, or its own without one.
    Engine::Ref<Engine::SceneObject> Root();

    /// Asks the wrapper for a move in world space and a turn in degrees. While the wrapper is disabled or has
    /// its collision off, or without one, it moves the root itself.
    void Apply(Engine::Vec3 move, float yaw);

private:
    Engine::Ref<ControllerWrapper> controller;
};

/// Moves and turns `root` at once, through anything in its way.
void MoveDirectly(Engine::SceneObject& root, Engine::Vec3 move, float yaw);

}  // namespace Motion
