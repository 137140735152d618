#pragma once

#include "game/player/appearance/CharacterEquipController.h"

namespace Kr::Scripts {

/// Dresses the hero himself.
class PlayerEquipController : public CharacterEquipController {
public:
    void EnableSkin();
    /// Hides everything but the head.
    void DisableSkin();
};

}  // namespace Kr::Scripts
