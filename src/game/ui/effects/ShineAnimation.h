#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"

class UIColorShine;

/// Sweeps the band of a UIColorShine along a curve.
class ShineAnimation : public Engine::Component {
public:
    Engine::Curve animCurve;
    float speed = 1.0f;

    void EachFrame() override;

    void WhenEnabled() override;

private:
    float t = 0.0f;
    Engine::Ref<UIColorShine> m_UIColorShine;
};
