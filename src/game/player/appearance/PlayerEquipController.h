#pragma once

#include "game/player/appearance/CharacterEquipController.h"

namespace Game::Items {
struct EquipEvent;
}

namespace Kr::Scripts {

/// Dresses the hero himself.
class PlayerEquipController : public CharacterEquipController {
public:
    void EnableSkin();
    /// Hides everything but the head.
    void DisableSkin();

    void OnLoadoutComplete() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnEquip(const Game::Items::EquipEvent& event);
    /// What the loadout has on the mounts.
    void WearAccessories();
};

}  // namespace Kr::Scripts
