#pragma once

#include "engine/core/Component.h"

namespace Game::Vehicle {

class Autopilot;

/// One of the feelers with which an autopilot notices obstacles.
class CollisionTrigger : public Engine::Component {
public:
    enum class Sensor { Front = 0, Right = 1, Left = 2, RightBlocking = 3, LeftBlocking = 4 };

    Sensor SensorType = Sensor::Front;

    void WhenAwake() override;
    void EachFrame() override;
    void WhenTriggerStays(Engine::Ref<Engine::Collider> other) override;

private:
    Engine::Ref<Autopilot> autopilot;
};

}  // namespace Game::Vehicle
