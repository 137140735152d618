/*
 * Keeps one info panel active and hands it the selected item. ShowItemInfo makes sure a panel is
 * current, switches to another if the item's type differs, and then fills it. Each switch goes
 * through MakeCurrent, which keeps the panel and its scene object in step.
 */
#include "game/economy/info_panels/ShopInfoPanelManager.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Rectangle.h"
#include "game/economy/info_panels/ShopInfoPanel.h"
#include "game/economy/items/GameItem.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::ItemsTypes;

namespace Game::Shop {

void ShopInfoPanelManager::Init() {
    // The exchange sets the flag and returns its old value, so repeated calls do not bring the
    // default panel back.
    if (!std::exchange(inited, true)) MakeCurrent(DefaultInfoPanelPrefab);
}

void ShopInfoPanelManager::ShowItemInfo(Ref<GameItem> item, bool /*isAvailable*/) {
    Init();
    // A type that has no panel of its own selects the default again on each call, which switches
    // its object off and on.
    if (item->Type != currInfoPanel->Type) MakeCurrent(GetPanelByType(item->Type));
    currInfoPanel->ShowInfo(item);
}

void ShopInfoPanelManager::MakeCurrent(Ref<ShopInfoPanel> panel) {
    // Empty on the first call, when there is no earlier panel to hide.
    if (currPanelGO) currPanelGO->SetActive(false);
    currInfoPanel = panel;
    currPanelGO = panel->Object();
    currPanelGO->SetActive(true);
}

Ref<ShopInfoPanel> ShopInfoPanelManager::GetPanelByType(ItemsTypes type) const {
    // The first panel of a type wins if several share it.
    const auto found = std::ranges::find(InfoPanelsPrefabs, type, [](const auto& panel) { return panel->Type; });
    return found == InfoPanelsPrefabs.end() ? DefaultInfoPanelPrefab : *found;
}

void ShopInfoPanelManager::FixPanelRect() {
    const auto rectangle = Gui::Rectangle::Of(currPanelGO);
    currPanelGO->SetLocalScale(Vec3::One);
    rectangle->SetPivot(Gui::At::Centre);
    rectangle->SetOffsets({}, {});
}

}  // namespace Game::Shop
