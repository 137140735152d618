/*
 * Declares a bar that redraws in UpdateDisplayValue and remembers its visibility to avoid
 * switching the children needlessly.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/player/stats/CharacterStatDisplay.h"

/// A health bar that floats in the world and faces the camera.
class WorldStatBar : public Game::Character::Stats::CharacterStatDisplay {
public:
    static constexpr const char* ofHundredString = "/100";

    Engine::Ref<Engine::SceneObject> CamTrf;
    Engine::Ref<Engine::SceneObject> SpriteFrontTrf;
    Engine::Ref<Engine::TextRenderer> TextMesh;
    std::vector<Engine::Ref<Engine::SceneObject>> Children;

    void UpdateDisplayValue() override;
    // UpdateDisplayValue does the drawing, so the amount isn't needed.
    void OnChanged(float /*amount*/) override {}
    void SetStatBarActive(bool on);

    void WhenStarted() override;

private:
    void FindParts();

    float percentage = 0.0f;
    // Starts true so that the first request to hide reaches the children.
    bool isSetActive = true;
};
