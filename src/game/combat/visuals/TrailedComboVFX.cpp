/*
 * Extends the combo effect by running each inherited hook first and then showing or hiding the
 * objects that carry the trails.
 */
#include "game/combat/visuals/TrailedComboVFX.h"

#include "engine/render/TrailRenderer.h"

using namespace Engine;

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    for (const auto& trail : Trails) trail->Object().SetActive(true);
}

void TrailedComboVFX::DeactivateFX() {
    BaseComboVFX::DeactivateFX();
    for (const auto& trail : Trails) {
        if (trail) trail->Object().SetActive(false);
    }
}
