#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// The pause menu with its HUD button, the two yes-or-no dialogs and the tooltip.
void AddMenus(CityStage& stage);

/// The pages about what is new in this version, shown over the home screen until they are closed.
void AddWhatsNew(CityStage& stage);

/// The ring on which a weapon is picked in slow motion. The HUD's weapon display, which opens it, must be there.
void AddWeaponRing(CityStage& stage);

inline constexpr const char* OlderGameMenuSceneName = "OlderGameMenu";
/// The older in-game menu, in a scene of its own.
void BuildOlderGameMenuScene();

}  // namespace Content
