/*
 * Carries a purchase from the request to saved ownership. Buy checks the item, what is owned and
 * the balance, then charges the player; BuyByAds skips the ownership and balance checks and the
 * charge. Both go on to CompletePurchase, which reports the purchase and calls Give, and Give
 * updates the tables, may equip the item and saves. Ownership is kept in one table per currency,
 * which has to be loaded before anything is saved: Init does so, and the value accessors load for
 * themselves while Init has not finished.
 */
#include "game/economy/shop/ShopManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/SalesManager.h"
#include "game/economy/shop/ShopItem.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/startup/CheckInternet.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/progress/PlayerInfoType.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/kit/UIElement.h"
#include "packages/events/AssetEvent.h"
#include "packages/save_file/SaveFile.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::GlobalComponent::Qwest::GameEventManager;
using Game::Items::GameItem;
using Game::Items::ItemsManager;
using Game::Items::StuffManager;

namespace Game::Shop {

namespace {

constexpr const char* WatchItemKey = "WatchItem";
constexpr const char* BoughtTimeKey = "ShopTime";
constexpr int HackMoney = 1'000'000;

// Coins use the bare name and gems a prefixed one, so "BoughtItemsKeys" becomes
// "GemsBoughtItemsKeys" and the two tables never overwrite each other.
std::string ArrayKey(const char* name, bool gems) {
    return std::string(gems ? ShopManager::GemsPrefix : "") + name;
}

// Rebuilds a table from two parallel arrays: ids {4, 9} with counts {1, 30} give item 4 a count of
// 1 and item 9 a count of 30. If either array is missing, the table is empty.
OrderedMap<int, int> LoadTable(bool gems) {
    const auto ids = BaseProfile::ResolveArray<int>(ArrayKey(ShopManager::BIKeysArrayName, gems));
    const auto counts = BaseProfile::ResolveArray<int>(ArrayKey(ShopManager::BIValuesArrayName, gems));
    OrderedMap<int, int> table;
    if (!ids || !counts) return table;
    // The shorter array sets the limit, so an id without a count is dropped instead of read past
    // the end.
    for (std::size_t i = 0; i < std::min(ids->size(), counts->size()); ++i) table[(*ids)[i]] = (*counts)[i];
    return table;
}

// One pass fills both arrays, so a position in one belongs to the same item as that position in
// the other, as LoadTable expects.
void StoreTable(const OrderedMap<int, int>& table, bool gems) {
    std::vector<int> ids;
    std::vector<int> counts;
    for (const auto& [id, count] : table) {
        ids.push_back(id);
        counts.push_back(count);
    }
    BaseProfile::StoreArray(ids, ArrayKey(ShopManager::BIKeysArrayName, gems));
    BaseProfile::StoreArray(counts, ArrayKey(ShopManager::BIValuesArrayName, gems));
}

// The percentage is what comes off: 200 at 20 percent is 200 - 40 = 160, and 0 leaves the price as
// it is. The result keeps its fraction, so the caller chooses the rounding.
float DiscountedPrice(const GameItem& item, float percent) {
    const auto price = static_cast<float>(item.ShopVariables.price);
    return price + percent / -100.0f * price;
}

int BalanceFor(const GameItem& item) {
    return item.ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money();
}

// Takes the amount from the balance that BalanceFor reads and passes it on to the spending record
// as a negative number. It does not check the balance; the caller must have done so.
void ChargeFor(const GameItem& item, int amount) {
    if (item.ShopVariables.gemPrice) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() - amount);
        PlayerInfoManager::Instance()->AddSpendGems(-amount);
    } else {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - amount);
        PlayerInfoManager::Instance()->AddSpendMoney(-amount);
    }
}

}  // namespace

Ref<ShopManager> ShopManager::Instance() {
    if (!instance) instance = FindInScenes<ShopManager>();
    return instance;
}

void ShopManager::WhenAwake() {
    Init();
    // Additive loading keeps the present scene in place, and a build without the store scene skips
    // this step.
    if (Scenes::IsRegistered(StoreScene)) Scenes::Load(StoreScene, LoadMode::Additive);
}

void ShopManager::Init() {
    if (inited) return;
    // Set before the two calls below, so code they run that asks for Instance() gets this object
    // without a scene search.
    instance = this;
    ItemsManager::Instance()->Init();
    StuffManager::Instance()->Init();
    LoadBI();
    // Set last: an accessor such as GetBIValue, called while the steps above still run, sees false
    // and loads the tables itself.
    inited = true;
}

void ShopManager::LoadBI() {
    boughtItemsCoins = LoadTable(false);
    boughtItemsGems = LoadTable(true);
    watchItem = SaveFile::Load<OrderedMap<int, int>>(WatchItemKey);
    boughtTime = SaveFile::Load<OrderedMap<int, DateTime>>(BoughtTimeKey);
}

void ShopManager::SaveBI() {
    StoreTable(boughtItemsCoins, false);
    StoreTable(boughtItemsGems, true);
    SaveFile::Save(WatchItemKey, watchItem);
    SaveFile::Save(BoughtTimeKey, boughtTime);
}

void ShopManager::SavePlayerInfo() {
    if (ShowDebug) Log::Info("Saving player info");
    SaveBI();
}

// Removing the ids is enough to empty a saved table, since LoadTable returns nothing without them.
// The tables in memory are untouched, so a later SaveBI writes them back.
void ShopManager::ClearBI(bool coinsOnly) {
    BaseProfile::ClearArray(ArrayKey(BIKeysArrayName, false));
    if (!coinsOnly) BaseProfile::ClearArray(ArrayKey(BIKeysArrayName, true));
}

// Waits one frame at a time until the scene is loaded, without blocking the game.
Routine ShopManager::LoadPreviewRoom() {
    const auto loading = Scenes::LoadAsync("ShopRoom", LoadMode::Additive);
    while (!loading->IsDone) co_await NextFrame();
}

// The item's own currency decides which table is searched, and a null item counts as not bought.
bool ShopManager::BoughtAlredy(Ref<GameItem> item) const {
    return item && Table(item->ShopVariables.gemPrice).contains(item->ID);
}

bool ShopManager::BoughtAlredy(int gameItemID) const {
    return BoughtAlredy(ItemsManager::Instance()->GetItem(gameItemID));
}

// True just for storable items limited to one piece. Buy and Give use it to turn away a second
// copy, whereas items with a higher limit or none pass.
bool ShopManager::IsOwnedInFull(Ref<GameItem> item) const {
    return item->IsStorageAble() && item->ShopVariables.MaxAmount == 1 && BoughtAlredy(item);
}

int ShopManager::OwnedCount(Ref<GameItem> item) {
    return GetBIValue(item->ID, item->ShopVariables.gemPrice);
}

// Returns 0 both for an item that is not owned and for one owned with a count of 0; use
// BoughtAlredy to tell them apart.
int ShopManager::GetBIValue(int ID, bool inGems) {
    if (!inited) LoadBI();
    const int* count = Lookup(Table(inGems), ID);
    return count ? *count : 0;
}

void ShopManager::SetBIValue(int ID, int value, bool inGems) {
    // Saving tables that were never read would wipe what the player owns.
    if (!inited) LoadBI();
    Table(inGems)[ID] = value;
    SaveBI();
}

// Erases the id itself, because an entry with a count of 0 would still be owned.
void ShopManager::DeleteFromBI(int ID, bool fromGems) {
    if (!inited) LoadBI();
    Table(fromGems).erase(ID);
    SaveBI();
}

int ShopManager::GetWatchCount(Ref<GameItem> item) const {
    const int* count = Lookup(watchItem, item->ID);
    return count ? *count : 0;
}

// Changes memory only; the value is written with the next SaveBI.
void ShopManager::SetWatchCount(Ref<GameItem> item, int value) {
    watchItem[item->ID] = value;
}

// With a cool-down of 60 seconds, an item given 45 seconds ago yields 15, and one given 90 seconds
// ago yields -30. An item never given yields 0. An id with a recorded time must still be in the
// catalogue.
double ShopManager::GetCoolDownTime(int id) const {
    const DateTime* given = Lookup(boughtTime, id);
    if (!given) return 0;
    return ItemsManager::Instance()->GetItem(id)->ShopVariables.adsCoolDown -
           (WallClock::Now() - *given).TotalSeconds();
}

// Drops the fraction: 99 at 10 percent is 89.1 and shows as 89.
int ShopManager::SalePrice(Ref<GameItem> item) {
    return Math::TruncateToInt(DiscountedPrice(*item, SalesManager::GetSale(item->ID)));
}

bool ShopManager::EnoughMoneyToBuyItem(Ref<GameItem> item) const {
    return BalanceFor(*item) >= SalePrice(item);
}

// Level and VIP level are tested just for items not yet owned, so an owned item can be restocked
// whatever they are. For owned items MaxAmount decides: 0 means no limit, and 1 allows no further
// purchase. CanBeBought has the last word in both cases.
bool ShopManager::ItemAvailableForBuy(Ref<GameItem> item) {
    const auto& terms = item->ShopVariables;
    if (BoughtAlredy(item)) {
        const bool isFull = terms.MaxAmount < 2 || OwnedCount(item) + terms.PerStackAmount >= terms.MaxAmount;
        if (terms.MaxAmount != 0 && isFull) return false;
    } else if (PlayerInfoManager::Level() < terms.playerLvl || PlayerInfoManager::VipLevel() < terms.VipLvl) {
        return false;
    }
    return item->CanBeBought();
}

bool ShopManager::ItemAvailableForEquip(Ref<GameItem> item) const {
    return BoughtAlredy(item) && !item->ShopVariables.InstantEquip && item->CanBeEquiped();
}

// Only an item paid for by watching an advertisement needs a connection; the others pass without
// the check.
bool ShopManager::RewardAdsBuyItem(Ref<GameItem> item) const {
    return !item->ShopVariables.AdsPrice || AdsManager::CheckInternet();
}

bool ShopManager::Buy(Ref<GameItem> item, int discount) {
    // BeginPurchase comes first because it rejects a null item, which IsOwnedInFull would
    // dereference.
    if (!BeginPurchase(item) || IsOwnedInFull(item)) return false;

    // A given discount replaces the day's sale and is not added to it: with 10 given and a sale of
    // 30, a price of 200 becomes 180.
    const float price =
        DiscountedPrice(*item, discount != 0 ? static_cast<float>(discount) : SalesManager::GetSale(item->ID));
    if (BalanceFor(*item) < Math::TruncateToInt(price)) {
        // Being short of funds opens the offer for the item's own currency, and nothing has been
        // charged or given by then.
        item->ShopVariables.gemPrice ? ActivateGemsPanel(true) : ActivateMoneyPanel(true);
        return false;
    }
    ChargeFor(*item, Math::RoundToInt(price));
    CompletePurchase(item);
    return true;
}

void ShopManager::BuyByAds(Ref<GameItem> item) {
    if (BeginPurchase(item)) CompletePurchase(item);
}

bool ShopManager::BeginPurchase(Ref<GameItem> item) const {
    if (!item) {
        Log::Error("ShopManager: Buy fail!");
        return false;
    }
    if (ShowDebug) Log::Info("try buy item {0}", item->Object().Name());
    return true;
}

// The events go out before Give, so their handlers still see the tables as they were before the
// purchase. Without a hub the item is given all the same.
void ShopManager::CompletePurchase(Ref<GameItem> item) {
    if (const auto hub = GameEventManager::Instance()) {
        hub->Event->GetShopEvent();
        hub->Event->BuyItemEvent(item);
    }
    Give(item, true);
}

void ShopManager::Give(Ref<GameItem> item, bool onBuy) {
    if (IsOwnedInFull(item)) return;
    const auto& terms = item->ShopVariables;
    // A new id starts from 0, so the first stack of 30 gives 30 and the second 60. An item that
    // cannot be stored gets no entry and never counts as owned.
    if (item->IsStorageAble()) Table(terms.gemPrice)[item->ID] += terms.PerStackAmount;
    // Recorded for stored and unstored items alike, so GetCoolDownTime also works for those that
    // enter no table.
    boughtTime[item->ID] = WallClock::Now();
    if (terms.InstantEquip || StuffManager::Instance()->CanEquipInstantly(item, onBuy)) Equip(item, true);
    item->OnBuy();
    // Comes last, so table changes made while equipping or in OnBuy are saved too.
    SavePlayerInfo();
}

void ShopManager::Equip(Ref<GameItem> item, bool equipOnly) {
    // With neither an item nor a selection, null is passed on to StuffManager.
    if (!item && currentSelectedItem) item = currentSelectedItem->GameItem;
    StuffManager::Instance()->EquipItem(item, equipOnly);
}

void ShopManager::Equip() {
    Equip(nullptr, false);
}

// Needs a selected item; the selection is dereferenced without a test.
void ShopManager::BuySelectedItem() {
    Buy(currentSelectedItem->GameItem);
}

void ShopManager::BuyWeaponAmmoItem() {
    Buy(currentSelectedAmmoItem->GameItem);
}

// Raises an event instead of switching a panel, so the argument has no effect. With no event
// assigned, nothing happens.
void ShopManager::ActivateMoneyPanel(bool /*value*/) {
    if (buyMoneyEvent) buyMoneyEvent->Raise();
}

namespace {

/// A panel that shows itself is shown as it would be anywhere else, tween and all; a bare object is switched on.
void Activate(SceneObject& panel, bool value) {
    if (const auto shown = panel.GetComponent<OmbrixEngine::UI::UIElement>()) {
        shown->ShowBool(value, false);
    } else {
        panel.SetActive(value);
    }
}

}  // namespace

void ShopManager::ActivateGemsPanel(bool value) {
    if (BuyGemsPanel) Activate(*BuyGemsPanel, value);
}

void ShopManager::ActivateVipPanel(bool value) {
    Activate(*BuyVipPanel, value);
}

void ShopManager::ActivateLevelPanel(bool value) {
    Activate(*BuyLevelPanel, value);
}

void ShopManager::Hack() {
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, HackMoney);
}

}  // namespace Game::Shop
