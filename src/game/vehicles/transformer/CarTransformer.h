#pragma once

#include "engine/core/Component.h"

/// Marks a car that is really a robot, and gives it the robot's toughness.
class CarTransformer : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> NPCRobotPrefab;

    void WhenStarted() override;
};
