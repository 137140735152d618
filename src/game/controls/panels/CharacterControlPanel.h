#pragma once

#include "game/controls/panels/StickControlPanel.h"

namespace Game::GlobalComponent {

/// The touch controls of the hero on foot.
class CharacterControlPanel : public StickControlPanel {};

}  // namespace Game::GlobalComponent
