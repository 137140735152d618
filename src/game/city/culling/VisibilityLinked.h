#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/city/culling/CullAction.h"

namespace Waypoints {
class RendererVisibility;
}  // namespace Waypoints

namespace Culvane::Cull {

/// Runs its actions as a renderer is seen and lost.
class VisibilityLinked : public Engine::Component {
public:
    std::vector<CullActionSelector> actions;
    Engine::Ref<Waypoints::RendererVisibility> VisibilityScript;

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Culvane::Cull
