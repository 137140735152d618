#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Curve.h"

namespace Kr::Scripts {

/// A bar whose colour follows how full it is.
class ProgressBar : public Engine::Component {
public:
    Engine::Gradient colorFill;
    Engine::Curve remap = Engine::Curve::Linear({{0, 0}, {1, 1}});
    float fillAmount = 0.0f;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

private:
    Engine::Ref<Engine::Gui::Image> _image;
    Engine::Ref<Engine::Material> _material;
};

}  // namespace Kr::Scripts
