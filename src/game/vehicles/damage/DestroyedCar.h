#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace Game::Vehicle {

/// A wreck, whose wheels fly off.
class DestroyedCar : public Engine::Component {
public:
    struct StartedTranform {
    public:
        Engine::Ref<Engine::SceneObject> Object;
        Engine::Vec3 LocalPosition;
        Engine::Quat LocalRotation;
    };

    std::vector<Engine::Ref<Engine::RigidBody>> LeftWheels;
    std::vector<Engine::Ref<Engine::RigidBody>> RightWheels;
    float WheelPushStrength = 10;

    void Init();
    /// Collects the wheels and pools the wreck after so many seconds.
    void DeInitWithDelay(float delay);

private:
    Engine::Routine DeInitLater(float delay);

    std::vector<StartedTranform> startedTranforms;
};

}  // namespace Game::Vehicle
