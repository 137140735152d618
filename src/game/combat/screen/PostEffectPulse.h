#pragma once

#include "engine/math/Curve.h"
#include "packages/events/FeedbackPlayer.h"

/// A feedback that runs one post-processing setting along a curve.
class PostEffectPulse : public Events::Feedback {
public:
    float duration = 1.0f;  ///< Seconds.
    Engine::Curve animationCurve;
    float remapMin = 0.0f;  ///< The setting where the curve is 0.
    float remapMax = 0.0f;  ///< The setting where the curve is 1.

    void Play(Engine::Vec3 position, float intensity) override;

protected:
    virtual void Show(float setting) = 0;
    virtual void Finish() {}
};
