#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// Registers the scene of the club's inside.
void InstallClub();
/// The club's street door, and what takes the hero through it.
void AddClubEntrance(CityStage& stage);

/// Just inside the way out.
Engine::Vec3 ClubExit();

}  // namespace Content
