/*
 * Collects the scene references of the classic shop screen in one struct, which ShopManager holds
 * as Links. Forward declarations suffice for the references and keep the panel headers out.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

// Lives in the global namespace, unlike the panel classes below; declared inside Game::Shop it
// would name a different type.
class ShopDialogPanel;

namespace Game::UI {
class BuyButtonView;
}

namespace Game::Shop {

class ShopInfoPanelManager;
class ShopInfoRequirementPanel;

/// The parts of the classic shop screen.
struct ShopLinks {
    Engine::Ref<Engine::SceneObject> Categories;
    Engine::Ref<Engine::SceneObject> Elements;
    Engine::Ref<ShopInfoPanelManager> InfoPanelManager;
    Engine::Ref<ShopInfoRequirementPanel> InfoRequirementPanel;
    Engine::Ref<Engine::SceneObject> EquipButton;
    Engine::Ref<Engine::Gui::Label> EquipButtonLabel;
    // Both buy buttons use the same view type, so the item and its ammunition can be shown through
    // the same calls.
    Engine::Ref<UI::BuyButtonView> BuySelectedItemButton;
    Engine::Ref<UI::BuyButtonView> BuySelectedItemAmmoButton;
    Engine::Ref<Engine::SceneObject> DialogPanelPlaceholder;
    std::vector<Engine::Ref<ShopDialogPanel>> DialogPanelPrefabs;
    Engine::Ref<Engine::Gui::Image> Background;
    Engine::Ref<Engine::SceneObject> ResetVehicleButton;
};

}  // namespace Game::Shop
