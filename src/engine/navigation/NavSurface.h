#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavPlan.h"

namespace Engine {

/// Brings a navigation mesh into the world while it is enabled. The mesh is made from `Plan` on enabling, which takes
/// a fraction of a second for a square kilometre. The meshes of different surfaces are not joined.
///
///     surface->Plan.AddFloor({0, 0.15f, 0}, 1000, 1000);
///     surface->Plan.AddFloor({0, 0, 0}, 12, 1000, Navigation::DefineArea("Road"));
///     surface->Plan.AddBlockersUnder(*buildings, LayerMask::Of({10, 11}));
class NavSurface : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    NavPlan Plan;
    int AgentType = 0;
    int DefaultArea = 0;
    float AgentRadius = 0.35f;  ///< Metres kept clear around blockers and obstacles.
    float AgentHeight = 2;      ///< Metres.
    float StepHeight = 0.45f;   ///< Metres.
    float CellSize = 0.5f;      ///< Metres, 0.25 or more; edges are this exact. Use 0.25 indoors.

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Engine
