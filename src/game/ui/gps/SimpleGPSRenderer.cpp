/*
 * Hands a route to the line renderer; an absent route replaces the old points with an empty list.
 */
#include "game/ui/gps/SimpleGPSRenderer.h"

#include "engine/render/LineRenderer.h"

namespace Game::GPS {

using namespace Engine;

void SimpleGPSRenderer::SetPositions(const RoutePositions& positions) {
    lineRenderer->Points = positions.value_or(std::vector<Vec3>());
}

void SimpleGPSRenderer::WhenAwake() {
    lineRenderer = GetComponent<LineRenderer>();
}

}  // namespace Game::GPS
