/*
 * Holds the choice of info panels and the one on screen. The default must be set before Init or
 * the first ShowItemInfo, as it becomes the first current panel.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/economy/items/ItemsTypes.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class ShopInfoPanel;

/// Shows the info panel that suits an item's kind.
class ShopInfoPanelManager : public Engine::Component {
public:
    Engine::Ref<ShopInfoPanel> DefaultInfoPanelPrefab;
    std::vector<Engine::Ref<ShopInfoPanel>> InfoPanelsPrefabs;

    void Init();
    void ShowItemInfo(Engine::Ref<Items::GameItem> item, bool isAvailable);
    Engine::Ref<ShopInfoPanel> GetPanelByType(Items::ItemsTypes type) const;
    void FixPanelRect();

private:
    void MakeCurrent(Engine::Ref<ShopInfoPanel> panel);

    // Set together with currInfoPanel in MakeCurrent, and empty until Init has run.
    Engine::Ref<Engine::SceneObject> currPanelGO;
    Engine::Ref<ShopInfoPanel> currInfoPanel;
    bool inited = false;
};

}  // namespace Game::Shop
