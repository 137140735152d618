/*
 * Declares the shop's central component: ownership tables by item id, the purchase calls that
 * change them, and the classic screen built on top. The tables are static and so shared by all
 * instances, while the inited flag and the selection belong to one object. Each currency has its
 * own table, and Table picks between them. The typed searches and jumps turn their C++ item type
 * into a plain function pointer, so the work behind them needs no template.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/core/Event.h"
#include "engine/system/DateTime.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/ItemsTypes.h"
#include "game/economy/shop/ShopIcons.h"
#include "game/economy/shop/ShopLinks.h"

class ShopDialogPanel;

namespace Events {
class AssetEvent;
}

namespace Game::Items {
class GameItemAmmo;
}

namespace Game::UI {
class BuyButtonView;
}

namespace Game::Shop {

class ShopCategory;
class ShopItem;

/// Sells, gives and counts items, and runs the classic shop screen.
class ShopManager : public Engine::Component {
public:
    /// Equips the hero as it wakes, so it comes just after him and his manager.
    static constexpr int HookOrder = Engine::Order::Default - 2;

    using ShopOpened = Engine::Event<>;
    using ShopClosed = Engine::Event<>;

    // This name and the next are the save keys of two parallel arrays, ids and counts. Changing
    // either one, or the prefix, cuts existing saves off from their items.
    static constexpr const char* BIKeysArrayName = "BoughtItemsKeys";
    static constexpr const char* BIValuesArrayName = "BoughtItemsValues";
    // Put in front of both array names for the gem table, while the coin table uses them bare.
    static constexpr const char* GemsPrefix = "Gems";
    static constexpr const char* StoreScene = "Store/Store";

    bool ShowDebug = false;
    ShopLinks Links;
    Shop::ShopIcons ShopIcons;
    Engine::Ref<Engine::SceneObject> BlankElement;
    Engine::Ref<Engine::SceneObject> BlankCategory;
    Engine::Ref<Engine::SceneObject> BlankContainer;
    Engine::Ref<Engine::SceneObject> Ammobutton;
    // May stay unset, in which case ActivateGemsPanel does nothing.
    Engine::Ref<Engine::SceneObject> BuyGemsPanel;
    Engine::Ref<Engine::SceneObject> BuyMoneyPanel;
    // Must be assigned, as must BuyLevelPanel: the calls that switch them dereference them without
    // a test.
    Engine::Ref<Engine::SceneObject> BuyVipPanel;
    Engine::Ref<Engine::SceneObject> BuyLevelPanel;
    ShopOpened ShopOpeningEvent;
    ShopClosed ShopCloseningEvent;
    // The built shop in three levels: item type, then the tabs of that type, then the item buttons
    // of each tab.
    Engine::OrderedMap<Items::ItemsTypes,
                       Engine::OrderedMap<Engine::Ref<ShopCategory>, std::vector<Engine::Ref<ShopItem>>>>
        ShopStuff;
    Engine::Ref<::Events::AssetEvent> buyMoneyEvent;  ///< Raised when the player is short of money.

    static Engine::Ref<ShopManager> Instance();
    // By item id. An item is owned while its id is in its currency's table, even with a count of 0.
    static Engine::OrderedMap<int, int>& BoughtItemsCoins() { return boughtItemsCoins; }
    // Hands out the table itself, so a change made through it takes effect at once but is saved
    // only by a later SaveBI.
    static Engine::OrderedMap<int, int>& BoughtItemsGems() { return boughtItemsGems; }
    // Watch counts by item id, in one table for both currencies.
    static Engine::OrderedMap<int, int>& WatchItem() { return watchItem; }
    // When each item was last given, by item id; GetCoolDownTime measures from here.
    static Engine::OrderedMap<int, Engine::DateTime>& BoughtTime() { return boughtTime; }

    void Init();
    // Replaces all four tables with the saved ones, so changes not yet saved are lost.
    void LoadBI();
    // Writes all four tables, including any that were never loaded, so LoadBI must have run first.
    void SaveBI();
    void SavePlayerInfo();
    static void ClearBI(bool coinsOnly = false);
    Engine::Routine LoadPreviewRoom();

    // Ownership.
    bool BoughtAlredy(Engine::Ref<Items::GameItem> item) const;
    // Looks the id up in the catalogue first, because the item's currency decides which table to
    // search. An id that yields no item counts as not bought.
    bool BoughtAlredy(int gameItemID) const;
    /// The count in the table of the item's own currency.
    int OwnedCount(Engine::Ref<Items::GameItem> item);
    // Not const, since it loads the tables if Init has not finished. The caller names the currency
    // here; OwnedCount takes it from the item.
    int GetBIValue(int ID, bool inGems = false);
    // Replaces the count instead of adding to it, and saves at once. A value of 0 still leaves the
    // item owned; DeleteFromBI ends the ownership.
    void SetBIValue(int ID, int value, bool inGems = false);
    void DeleteFromBI(int ID, bool fromGems = false);
    int GetWatchCount(Engine::Ref<Items::GameItem> item) const;
    void SetWatchCount(Engine::Ref<Items::GameItem> item, int value);
    /// Seconds; negative once the cool-down is over.
    double GetCoolDownTime(int id) const;

    // Buying.
    /// The price with the day's sale, as labels show it. Rounding can make the charge one higher.
    static int SalePrice(Engine::Ref<Items::GameItem> item);
    // Compares the balance in the item's own currency with the price as labels show it, the day's
    // sale included.
    bool EnoughMoneyToBuyItem(Engine::Ref<Items::GameItem> item) const;
    bool ItemAvailableForBuy(Engine::Ref<Items::GameItem> item);
    // Needs an owned item that is not equipped on purchase anyway, and whose own CanBeEquiped
    // agrees.
    bool ItemAvailableForEquip(Engine::Ref<Items::GameItem> item) const;
    bool RewardAdsBuyItem(Engine::Ref<Items::GameItem> item) const;
    /// `discount` is a percentage; with 0 the day's sale applies. Tells whether the purchase went through.
    bool Buy(Engine::Ref<Items::GameItem> item, int discount = 0);
    // Charges nothing and checks no balance, so call it only once the advertisement has earned the
    // item.
    void BuyByAds(Engine::Ref<Items::GameItem> item);
    // Adds one stack, saves, and takes no payment. For an item limited to one piece and already
    // owned it does nothing.
    void Give(Engine::Ref<Items::GameItem> item, bool onBuy = false);
    /// No item stands for the selected one.
    void Equip(Engine::Ref<Items::GameItem> item, bool equipOnly = false);
    // Equips the selected item, with equipOnly off.
    void Equip();
    void BuySelectedItem();
    void BuyWeaponAmmoItem();
    void ActivateGemsPanel(bool value);
    void ActivateMoneyPanel(bool value);
    void ActivateVipPanel(bool value);
    void ActivateLevelPanel(bool value);
    void Hack();

    // Searching the built shop.
    std::vector<Engine::Ref<ShopCategory>> GetShopCategores() const;
    void GetShopItemsByLevel(std::vector<Engine::Ref<ShopItem>>& items, int playerLvl) const;
    void GetShopItemsByVip(std::vector<Engine::Ref<ShopItem>>& items, int vipLevel) const;
    bool GetShopItem(int id, Engine::Ref<ShopItem>& item, Engine::Ref<ShopCategory>& category) const;
    Engine::Ref<ShopCategory> GetFirstCategory() const;
    Engine::Ref<ShopItem> GetFirstItemInCategory(Engine::Ref<ShopCategory> category) const;

    // Passes the test for T as a function pointer, so FindItem is compiled once for all types. The
    // final cast gives the caller the item as a T, and category and item are passed on by
    // reference for FindItem to fill.
    template <class T>
    Engine::Ref<T> GetShopItemByType(Items::ItemsTypes itemType, const Items::ItemParameters& parameters,
                                     Engine::Ref<ShopCategory>& category, Engine::Ref<ShopItem>& item) const {
        return FindItem(itemType, &IsA<T>, parameters, category, item).template As<T>();
    }
    // For callers that need just the item: the tab and the button found with it are dropped.
    template <class T>
    Engine::Ref<T> GetShopItemByType(Items::ItemsTypes itemType, const Items::ItemParameters& parameters) const {
        Engine::Ref<ShopCategory> category;
        Engine::Ref<ShopItem> item;
        return GetShopItemByType<T>(itemType, parameters, category, item);
    }

    // The classic screen.
    bool IsOpen() const { return true; }
    Engine::Ref<ShopCategory> ActiveCategory() const { return activeCategory; }
    Engine::Ref<ShopItem> CurrentSelectedItem() const { return currentSelectedItem; }
    Engine::Ref<ShopItem> CurrentSelectedAmmoItem() const { return currentSelectedAmmoItem; }
    void Enable();
    void Disable();
    void ChangeCategory(Engine::Ref<ShopCategory> category);
    void SelectItem(Engine::Ref<ShopItem> item);
    // Null in place of the ammunition lifts that restriction, so the kind T alone decides.
    template <class T>
    void JumpToCategory(Items::ItemsTypes itemsTypes) {
        JumpTo(itemsTypes, &IsA<T>, nullptr);
    }
    // The same jump as JumpToCategory, narrowed to entries that use the given ammunition's type.
    template <class T>
    void JumptoCategoryItemAmmo(Items::ItemsTypes itemsTypes, Engine::Ref<Items::GameItemAmmo> gameItemAmmo) {
        JumpTo(itemsTypes, &IsA<T>, gameItemAmmo);
    }
    void ManageBuyButton(Engine::Ref<UI::BuyButtonView> buyButton, Engine::Ref<ShopItem> shopItem);
    void ManageEquipButton(bool interactable, bool alreadyEquiped);
    void OpenDialogPanel(Engine::Ref<Items::GameItem> item);
    void UpdateDialogPanel(Engine::Ref<Items::GameItem> item = nullptr);
    void CloseDialogPanel();
    void UpdateInfo() {}
    void GenerateUI();
    void FillShopStuffDictionary();
    static void FixPanelRect(Engine::Ref<Engine::SceneObject> target);
    static void ClearPlaceholder(Engine::Ref<Engine::SceneObject> placeholder);
    static Engine::Ref<Engine::SceneObject> getProtoParent(Engine::Ref<Engine::SceneObject> target);

    void WhenAwake() override;

private:
    // The one place that maps a currency to its table. It returns a reference, so writing through
    // the result changes the shared table.
    static Engine::OrderedMap<int, int>& Table(bool gems) { return gems ? boughtItemsGems : boughtItemsCoins; }
    bool IsOwnedInFull(Engine::Ref<Items::GameItem> item) const;
    /// Logs the attempt, and tells whether there is an item.
    bool BeginPurchase(Engine::Ref<Items::GameItem> item) const;
    // The part that paid and advertised purchases share. It must run after any charge, since it
    // takes no payment itself.
    void CompletePurchase(Engine::Ref<Items::GameItem> item);
    std::vector<Engine::Ref<ShopItem>> AllShopItems() const;
    void CreateCategory(Engine::Ref<Items::GameItem> division);

    using KindTest = bool (*)(const Items::GameItem&);

    // The cast is made at run time, so an item of a class derived from T passes as well.
    template <class T>
    static bool IsA(const Items::GameItem& item) {
        return dynamic_cast<const T*>(&item) != nullptr;
    }
    Engine::Ref<Items::GameItem> FindItem(Items::ItemsTypes itemType, KindTest isWanted,
                                          const Items::ItemParameters& parameters, Engine::Ref<ShopCategory>& category,
                                          Engine::Ref<ShopItem>& item) const;
    /// With `ammo`, only an entry of its ammunition type will do.
    void JumpTo(Items::ItemsTypes itemType, KindTest isWanted, Engine::Ref<Items::GameItemAmmo> ammo);

    // Found in the loaded scenes on first use, or set by Init, whichever comes first.
    static inline Engine::Ref<ShopManager> instance;
    // Static, so the four tables outlive the component when its scene is unloaded.
    static inline Engine::OrderedMap<int, int> boughtItemsCoins;
    static inline Engine::OrderedMap<int, int> boughtItemsGems;
    static inline Engine::OrderedMap<int, int> watchItem;
    static inline Engine::OrderedMap<int, Engine::DateTime> boughtTime;

    // Belongs to one object, so a new ShopManager loads the tables afresh even though they are
    // shared.
    bool inited = false;
    bool selected = false;
    Engine::Ref<ShopDialogPanel> currDialogPanel;
    Engine::Ref<ShopCategory> activeCategory;
    // Stands in when Equip is given no item. BuySelectedItem needs it set.
    Engine::Ref<ShopItem> currentSelectedItem;
    // Kept apart from the selected item, so BuyWeaponAmmoItem can buy ammunition while the weapon
    // stays selected.
    Engine::Ref<ShopItem> currentSelectedAmmoItem;
};

}  // namespace Game::Shop
