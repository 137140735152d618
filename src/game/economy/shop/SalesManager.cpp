/*
 * Draws a few discounted items when a new day has begun, keeps the draw in the profile and answers
 * sale queries from it. Init reads the time of the last draw, and UpdateSales then either draws
 * and stores a new set or reads the stored one. The table of item id to percent is static, so
 * prices can be asked for without an instance; until UpdateSales has run it is empty and nothing
 * is discounted.
 */
#include "game/economy/shop/SalesManager.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/system/DateTime.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/time/TimeManager.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::ItemsManager;

namespace Game::Shop {

namespace {

// Bounds the random tries, so a catalogue with too few suitable items ends with fewer sales
// instead of an endless loop.
constexpr int MaxDraws = 10'000;
/// The percentages that have a badge, in the order of the badge texts.
const std::vector<int> BadgedSales{10, 20, 30};

// Leaves out divisions, hidden items, free items and items the player already owns.
bool CanGoOnSale(Ref<GameItem> item) {
    const auto& terms = item->ShopVariables;
    return !terms.isDivision && !terms.HideInShop && terms.price != 0 && !ShopManager::Instance()->BoughtAlredy(item);
}

}  // namespace

Ref<SalesManager> SalesManager::Instance() {
    if (!instance) instance = FindInScenes<SalesManager>();
    return instance;
}

void SalesManager::Init() {
    if (inited) return;
    // Must be read before UpdateSales, which compares it with the present day; the default of 0
    // stands for no earlier draw.
    lastSalesUpdateTime = BaseProfile::ResolveValue<std::int64_t>(lastSalesUpdateKey, 0);
    UpdateSales();
    inited = true;
}

void SalesManager::UpdateSales() {
    if (TimeManager::AnotherDay(lastSalesUpdateTime)) {
        DrawSales();
        lastSalesUpdateTime = WallClock::Today().ToFileTime();
        BaseProfile::StoreValue(currentSales, currentSalesKey);
        BaseProfile::StoreValue(lastSalesUpdateTime, lastSalesUpdateKey);
    } else {
        currentSales = BaseProfile::ResolveValue(currentSalesKey, OrderedMap<int, int>());
    }
    if (!DebugLog) return;
    for (const auto& [id, percent] : currentSales) {
        if (const auto item = ItemsManager::Instance()->GetItem(id))
            Log::Info("{} sale for item {}", percent, item->ShopVariables.Name);
    }
}

void SalesManager::DrawSales() {
    currentSales.clear();
    const auto& items = ItemsManager::Instance()->AllItems();
    // Index 0 is left out of the draw, so a catalogue of one entry has nothing to pick from.
    if (items.size() < 2) return;
    for (int draw = 0; draw < MaxDraws && SizeOf(currentSales) < SalesCount; ++draw) {
        // The catalogue's first entry is never drawn.
        const auto item = items[Random::Range(1, SizeOf(items))];
        // An unsuitable or repeated item uses up a try but adds no sale, so an item cannot have
        // its percentage drawn twice.
        if (CanGoOnSale(item) && !currentSales.contains(item->ID)) currentSales[item->ID] = Random::Pick(SalesValues);
    }
}

float SalesManager::GetSale(int itemID) {
    const int* percent = Lookup(currentSales, itemID);
    return percent ? static_cast<float>(*percent) : 0.0f;
}

// The badge text shares its index with BadgedSales: 20 percent is at index 1 and takes
// SalesText[1]. A value such as 15 has no badge, so the text is empty while 15 is still returned.
int SalesManager::GetSale(int itemID, std::string& saleText) const {
    const int percent = Math::TruncateToInt(GetSale(itemID));
    const int badge = IndexOf(BadgedSales, percent);
    saleText = badge >= 0 && badge < SizeOf(SalesText) ? SalesText[badge] : "";
    return percent;
}

}  // namespace Game::Shop
