#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/city/culling/CullAction.h"

namespace Culvane {
class Optimizer;
}  // namespace Culvane

namespace Culvane::Cull {

/// Runs its actions as its optimizer is seen and lost.
class CullBehaviour : public Engine::Component {
public:
    std::vector<CullActionSelector> actions;

    Engine::Ref<Culvane::Optimizer> Optimizer();

    void WhenAwake() override;
    void WhenEnabled() override;

private:
    Engine::Ref<Culvane::Optimizer> _optimizer;
};

}  // namespace Culvane::Cull
