/*
 * Adds trails to the combo effect by overriding only the show and hide hooks, so timing stays with
 * the base classes.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/visuals/BaseComboVFX.h"

/// A combo effect that also draws trails.
class TrailedComboVFX : public BaseComboVFX {
public:
    bool DebugLog_TrailedComboVFX = false;
    std::vector<Engine::Ref<Engine::TrailRenderer>> Trails;

    void ActivateFX() override;
    void DeactivateFX() override;
};
