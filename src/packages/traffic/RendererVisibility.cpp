/*
 * Keeps one flag in step with the engine's visibility callbacks, and reads the renderer itself on
 * enabling.
 */
#include "packages/traffic/RendererVisibility.h"

#include "engine/render/Renderer.h"

namespace Waypoints {

void RendererVisibility::WhenEnabled() {
    const auto renderer = GetComponent<Engine::Renderer>();
    Become(renderer && renderer->IsVisible());
}

void RendererVisibility::Become(bool seen) {
    // The flag is stored before the event is raised, so listeners already read the new value.
    if (std::exchange(visible, seen) != seen) Changed.Raise(seen);
}

}  // namespace Waypoints
