#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Cuts a box out of the navigation mesh while it is enabled, also as it moves. The cut is brought up to date only
/// when a query needs the mesh, and for a moving box only a few times a second.
class NavObstacle : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    Vec3 Center;         ///< In the object's axes.
    Vec3 Size{1, 1, 1};  ///< In the object's axes.

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Engine
