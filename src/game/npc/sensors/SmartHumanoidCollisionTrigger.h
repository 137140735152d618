#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Enemy {

class SmartHumanoidController;

/// The side of a fighter that a trigger watches.
enum class HumanoidSensorType { Front, Right, Left };

/// Tells a fighting brain that one of its sides is blocked.
class SmartHumanoidCollisionTrigger : public Engine::Component {
public:
    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Engine::Ref<SmartHumanoidController> HumanoidController;

    void WhenTriggerStays(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Game::Enemy
