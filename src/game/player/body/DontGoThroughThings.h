#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"

/// Pulls a fast body back when one physics step has carried it through a wall.
class DontGoThroughThings : public Engine::Component {
public:
    Engine::LayerMask layerMask;    ///< What counts as a wall.
    Engine::Vec3 previousPosition;  ///< Set it along with the position when moving the body by hand.

    void WhenEnabled() override;
    void EachStep() override;
};
