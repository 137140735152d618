#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/economy/items/ItemsTypes.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Base of the panels that describe the selected item.
class ShopInfoPanel : public Engine::Component {
public:
    Items::ItemsTypes Type = Items::ItemsTypes::None;
    Engine::Ref<Engine::Gui::Label> ItemName;
    Engine::Ref<Engine::Gui::Label> Description;

    virtual void ShowInfo(Engine::Ref<Items::GameItem> incItem);
};

}  // namespace Game::Shop
