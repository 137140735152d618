#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/ui/gps/IGPSRenderer.h"

namespace Game::GPS {

/// Draws a route with the line renderer on its object.
class SimpleGPSRenderer : public Engine::Component, public IGPSRenderer {
public:
    void SetPositions(const RoutePositions& positions) override;

    void WhenAwake() override;

private:
    Engine::Ref<Engine::LineRenderer> lineRenderer;
};

}  // namespace Game::GPS
