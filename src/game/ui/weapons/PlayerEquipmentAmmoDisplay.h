/*
 * Holds the ammunition items that the shop can be opened at, and the type that chooses between
 * them.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/kinds/AmmoTypes.h"
#include "game/foundation/singletons/Singleton.h"

namespace Game::Items {
class GameItemAmmo;
}

/// The HUD's button for more ammunition.
class PlayerEquipmentAmmoDisplay : public OmbrixEngine::Core::Singleton<PlayerEquipmentAmmoDisplay> {
public:
    std::vector<Engine::Ref<Game::Items::GameItemAmmo>> PatronsGameItem;  ///< By ammunition type.
    Engine::Ref<Engine::Gui::Button> AmmoButton;
    // Its numeric value is the index into PatronsGameItem.
    Game::Weapons::AmmoTypes ammoTypes{};

    void UseEquipmentItemAmmo();
};
