#pragma once

#include "game/player/appearance/CharacterEquipController.h"

namespace Game::Items {
struct EquipEvent;
class GameItemAccessory;
}  // namespace Game::Items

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
    /// Puts the accessory's model on or takes it off, at the placeholder of its first slot.
    void Wear(Engine::Ref<Game::Items::GameItemAccessory> accessory, bool worn);
};

}  // namespace Kr::Scripts
