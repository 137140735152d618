#pragma once

#include "game/controls/panels/ControlPanel.h"

namespace Game::GlobalComponent {

/// A page inside another panel, which the panel manager leaves to its parent.
class SubPanel : public ControlPanel {};

}  // namespace Game::GlobalComponent
