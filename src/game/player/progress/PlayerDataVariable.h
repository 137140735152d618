#pragma once

#include "game/foundation/save/PlayerData.h"
#include "packages/events/Variable.h"

/// The asset through which the player's level and experience are shared and watched.
class PlayerDataVariable : public ::Events::Variable<Kr::Scripts::PlayerData> {};
