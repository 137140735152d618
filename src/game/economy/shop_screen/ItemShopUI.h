/*
 * Declares a list cell that presents one item with its icon, its price or video offer, and marks
 * for owned, equipped and selected. The selection itself lives in selectedItem, outside the cell.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "game/ui/kit/BaseItem.h"

namespace Events {
class ObjectVariable;
}

namespace Game::Items {
class GameItem;
}

namespace Game::UI {
class BuyButtonView;
}

namespace Kr::Scripts {

/// One cell of the shop screen's item list.
class ItemShopUI : public OmbrixEngine::UI::BaseItem<Engine::Ref<Game::Items::GameItem>> {
public:
    // Holds the scene object of the selected item, not its GameItem; the cell compares it with its
    // own item's object.
    Engine::Ref<Events::ObjectVariable> selectedItem;
    Engine::Ref<Engine::SceneObject> selectLayer;
    // Shown while the player owns none of the item.
    Engine::Ref<Engine::SceneObject> buyLayer;
    Engine::Ref<Engine::SceneObject> price;
    // Shown for an item sold for videos once its cooldown is over; coolDownADSLayer takes its
    // place until then.
    Engine::Ref<Engine::SceneObject> ads;
    Engine::Ref<Engine::SceneObject> coolDownADSLayer;  ///< Optional; has a label below it.
    Engine::Ref<Engine::SceneObject> selectedLayer;     ///< The mark of an equipped item.
    Engine::Ref<Engine::Gui::Image> icon;
    // Gets the same sprite as icon and replaces it for vehicles.
    Engine::Ref<Engine::Gui::Image> iconVehicle;
    Engine::Ref<Game::UI::BuyButtonView> btnBuy;
    Engine::Ref<Engine::Gui::Label> textValueClaim;  ///< Optional.
    Engine::Ref<Engine::Gui::Label> textWatchCount;
    Engine::Ref<Engine::Gui::Image> glowRank;  ///< Optional.
    Engine::Color colorNormal;
    // Tints the icon's outline and glowRank for high-rank items; colorNormal is used for the rest.
    Engine::Color highRankColor;

    void setData(Engine::Ref<Game::Items::GameItem> data) override;
    void UpdateView();
    void Select();
    static std::string ConvertSecondsToTimeString(int totalSeconds);

    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override;

private:
    void ShowIcon();
    void ShowVideoOffer();
};

}  // namespace Kr::Scripts
