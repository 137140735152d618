/*
 * Switches shadow casting off once, at the start, so renderers added later keep their own setting.
 */
#include "game/foundation/settings/ShadowControl.h"

#include "engine/render/Renderer.h"

namespace Kr::Scripts {

void ShadowControl::WhenStarted() {
    for (const auto& renderer : GetComponentsInChildren<Engine::Renderer>())
        renderer->Shadows = Engine::ShadowCasting::Off;
}

}  // namespace Kr::Scripts
