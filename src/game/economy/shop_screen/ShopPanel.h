#pragma once

#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "game/economy/shop_screen/ItemShopUI.h"
#include "game/services/analytics/Features.h"
#include "game/ui/kit/BaseBox.h"
#include "packages/events/Observable.h"

class OmbrixGroupTabKanvi;

namespace Events {
class AssetEvent;
class BoolVariable;
class IntVariable;
class ObjectVariable;
}  // namespace Events

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {
class ShopInfoPanel;
}

namespace OmbrixEngine::UI {
class UIElement;
}

namespace Tween {
class TweenPlayer;
}

namespace Kr::Scripts {

class BoxCatalogVehicle;
class RoomShop;
class ShopContainer;

/// The shop screen: tabs, the item list, and buying and equipping the selection.
class ShopPanel : public OmbrixEngine::UI::BaseBox<ItemShopUI, Engine::Ref<Game::Items::GameItem>> {
public:
    /// The paint chosen for one vehicle; the save file holds a list of them under VehiclesKey.
    struct VehicleSave {
        int id = 0;
        int selectCatalog = 0;

        BOOST_DESCRIBE_CLASS(VehicleSave, (), (id, selectCatalog), (), ())
    };

    /// Listens before the room does, so that on a selection it has the last word on the paint.
    static constexpr int HookOrder = Engine::Order::Default - 1;
    static constexpr const char* VehiclesKey = "Vehicles";
    static constexpr int PackageTab = 0;
    static constexpr int ClothesTab = 1;
    static constexpr int VehiclesTab = 2;
    static constexpr int WeaponsTab = 3;

    static inline Events::Observable<int> tabSelect;
    static inline Events::Observable<int> subTabSelect;
    static inline Analytics::Feature_SHOP::FROM _openShopFrom{};

    Engine::Ref<OmbrixGroupTabKanvi> mainTab;
    std::vector<Engine::Ref<OmbrixGroupTabKanvi>> subTab;  ///< By main tab.
    Engine::Ref<Events::AssetEvent> showShopEvent;
    Engine::Ref<Events::ObjectVariable> selectItem;  ///< The object that carries the selected entry.
    Engine::Ref<OmbrixEngine::UI::UIElement> container;
    Engine::Ref<Engine::Gui::Label> requireLevel;
    Engine::Ref<Engine::Gui::Button> btnEquip;
    Engine::Ref<Engine::Gui::Button> btnBuy;
    Engine::Ref<Engine::Gui::Button> btnAds;
    Engine::Ref<Engine::Gui::Button> btnCoolDown;
    Engine::Ref<OmbrixEngine::UI::UIElement> boxInfo;
    Engine::Ref<Game::Shop::ShopInfoPanel> vehicleInfo;
    Engine::Ref<Game::Shop::ShopInfoPanel> weaponInfo;
    Engine::Ref<Game::Shop::ShopInfoPanel> clothesInfo;
    Engine::Ref<Events::BoolVariable> previewModel;
    Engine::Ref<Tween::TweenPlayer> tweenPreviewModel;
    Engine::Ref<ShopContainer> shopTabPackage;
    Engine::Ref<BoxCatalogVehicle> boxCatalogVehicle;
    Engine::Ref<Engine::Gui::Button> btnWatchChooseCatalog;
    Engine::Ref<Engine::Gui::ScrollView> scrollItem;
    Engine::Ref<Engine::SceneObject> arrowIcon;
    Engine::Ref<Events::IntVariable> selectCatalogIndex;
    Engine::Ref<OmbrixEngine::UI::UIElement> chooseSlotWeapon;

    static Engine::Ref<ShopPanel> Instance() { return instance; }
    bool ActiveShop() const { return activeShop; }
    /// Purchases and videos begun since the screen opened.
    int BuyItem() const { return buyCount; }

    void ShowShop();
    void Close();
    void ChooseShopCategory(int index);
    void SetIndexTabCloth(int index);
    void SetIndexTabWeapon(int index);
    void SetIndexTabVehicle(int index);
    void SelectItem();
    void ClickItem(Engine::Ref<Game::Items::GameItem> item);
    void Buy(Engine::Ref<Game::Items::GameItem> gameItem);
    void Buy();
    void Watch();
    void WatchChooseCatalog();
    void Equip();
    /// No item stands for the selected one.
    void ShowChooseSlotWeapon(Engine::Ref<Game::Items::GameItem> weapon = nullptr);
    void PreviewModel();
    void SelectCatalog();
    void HideAllBoxInfo();
    /// -1 when no cell shows the item.
    int GetIndexSelectItem(Engine::Ref<Game::Items::GameItem> item) const;
    Engine::Routine ChangeTab(Engine::Ref<OmbrixGroupTabKanvi> tab);

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override;

private:
    Engine::Ref<Game::Items::GameItem> Selected() const;
    void FinishClosing();
    void StepPhysics();
    void CountCoolDown();
    void ShowPackages();
    void ListSubTab(int index, const std::function<bool(Engine::Ref<Game::Items::GameItem>)>& belongs);
    void ShowButtons(Engine::Ref<Game::Items::GameItem> item);
    void ShowDetails(Engine::Ref<Game::Items::GameItem> item);
    void OnVideoWatched(Engine::Ref<Game::Items::GameItem> item);
    void KeepPaint();

    static inline Engine::Ref<ShopPanel> instance;

    bool activeShop = false;
    int buyCount = 0;
    float timer = 0.0f;          ///< Seconds of physics not yet stepped.
    Engine::Ref<RoomShop> room;  ///< The only part of the world that physics moves while the shop is open.
};

}  // namespace Kr::Scripts
