#pragma once

#include "content/scenes/CityStage.h"
#include "engine/math/Quat.h"

namespace Content {

/// A side scene with the menu of the games and the slot machine with drums.
inline constexpr const char* GamesRoomSceneName = "GamesRoom";

enum class CasinoGame { Slots, Poker };

/// Where the hero stands to play, facing the street.
Engine::Pose CasinoSpot(CasinoGame game);

/// The two machines at the casino's door, with their prompts and screens.
void AddCasino(CityStage& stage);
void BuildGamesRoomScene();

}  // namespace Content
