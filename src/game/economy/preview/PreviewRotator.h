#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"

/// Turns the previewed things slowly, or as the player drags them.
class PreviewRotator : public Engine::Component {
public:
    /// Degrees per frame that a unit of the "Horizontal" axis turns them by.
    static constexpr float DegreesPerDrag = 300.0f;

    std::vector<Engine::Ref<Engine::SceneObject>> RotatableTransforms;
    float normalRotationSpeed = 0.1f;  ///< Degrees per frame.

    void ResetRotators();

    void WhenStarted() override;
    void EachFrame() override;

private:
    float drug = 0.0f;  ///< This frame's drag.
    float startRotationSpeed = 0.0f;
    float rotationSpeed = 1.0f;
    float x = 0.0f;  ///< Progress back to the normal speed, 0 to 1.
    std::vector<Engine::Quat> defaultRotations;
};
