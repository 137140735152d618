#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// The template that every character copies to be spared while nobody sees it.
void InstallPeople();

/// The pedestrians and the police, and the wanted stars on the HUD. The factions must be there.
void AddCrowd(CityStage& stage);

}  // namespace Content
