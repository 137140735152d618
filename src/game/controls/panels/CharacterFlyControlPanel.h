#pragma once

#include "game/controls/panels/StickControlPanel.h"

namespace Game::GlobalComponent {

/// The touch controls of the hero in flight.
class CharacterFlyControlPanel : public StickControlPanel {};

}  // namespace Game::GlobalComponent
