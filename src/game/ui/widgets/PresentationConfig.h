#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Curve.h"

namespace Game::UI {

/// How a widget fades and slides in.
class PresentationConfig : public Engine::Asset {
public:
    enum class MoveAxis { X, Y };

    struct Configuration {
        Engine::Curve alphaCurve;
        float animationSpeed = 0.0f;  ///< Progress per second.
        MoveAxis axis = MoveAxis::X;
        float deltaPosition = 0.0f;  ///< Length of the slide.
    };

    Configuration config;

    float DeltaPosition() const { return config.deltaPosition; }
    MoveAxis Axis() const { return config.axis; }
    void IncreaseAnimationProgress(float& progress, float delta) const;
    void DecreaseAnimationProgress(float& progress, float delta) const;
    float EvaluateAnimation(float value) const;
};

}  // namespace Game::UI
