#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Ik {

/// On a hand bone: gives the objects below it the local rotations of their namesakes below `PoseRoot`.
class HandPoser : public Engine::Component {
public:
    static constexpr int HookOrder = Engine::Order::IkSolvers;

    Engine::Ref<Engine::SceneObject> PoseRoot;
    float Weight = 0;

    void AfterFrame() override;
};

}  // namespace Ik
