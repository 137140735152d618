#pragma once

#include "game/player/appearance/CharacterEquipController.h"

class GameItemSkin;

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
    /// Takes off the look of every other item worn in the slots that `skin` is about to take.
    void TakeOffWhatItDisplaces(Engine::Ref<GameItemSkin> skin);
};

}  // namespace Kr::Scripts
