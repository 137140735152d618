/*
 * Declares a timed effect whose visible part is a list of scene objects, switched through two
 * overridable hooks.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/visuals/BaseFX.h"

/// Shows objects while it runs.
class BaseGameObjectsVFX : public BaseFX {
public:
    bool DebugLog_BaseGameObjectsVFX = false;
    // Activation uses each entry unchecked, so none may be empty by then.
    std::vector<Engine::Ref<Engine::SceneObject>> GameObjects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};
