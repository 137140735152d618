#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Color.h"

namespace Engine {

/// A sun: it shines along its object's forward. A camera's picture is lit by the strongest enabled light that shares
/// a layer with it, and by the environment.
class Light : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    Color Tint{1, 0.93f, 0.78f};
    float Intensity = 0.48f;
    bool CastsShadows = true;
    LayerMask CullingMask = LayerMask::All();

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Engine
