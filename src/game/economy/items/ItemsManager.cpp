/*
 * Builds the catalogue from the GameItem components under this object and finds entries by id or
 * name. Init does its work once: it registers the entries in a map and a list, then schedules the
 * default items to be given through the shop.
 */
#include "game/economy/items/ItemsManager.h"

#include "engine/core/Log.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"

using namespace Engine;
using Game::Shop::ShopManager;

namespace Game::Items {

namespace {

constexpr float DefaultEquipDelay = 0.1f;  // Seconds; by then the owned counts have been read.

}  // namespace

Ref<ItemsManager> ItemsManager::Instance() {
    // Covers callers that come before WhenAwake or Init has set the instance.
    if (!instance) instance = FindInScenes<ItemsManager>();
    return instance;
}

void ItemsManager::WhenAwake() {
    instance = this;
}

void ItemsManager::Init() {
    if (inited) return;
    instance = this;
    AssembleGameitems();
    inited = true;
    CallLater(DefaultEquipDelay, [this] { DefaultEquip(); });
}

const OrderedMap<int, Ref<GameItem>>& ItemsManager::AssembleGameitems() {
    // Both containers are emptied first, or a second call would meet its own ids as duplicates.
    itemsById.clear();
    allItems.clear();
    for (const auto& item : GetComponentsInChildren<GameItem>()) {
        AddItem(item);
        item->Init();
    }
    return itemsById;
}

bool ItemsManager::AddItem(Ref<GameItem> item) {
    // The newcomer gives way: if id 7 is taken, the first entry keeps it and the second is stored
    // under its object's instance id.
    if (itemsById.contains(item->ID)) {
        if (ShowDebug)
            Log::Warning("{} - предмет с таким ID уже сеществует. Пытаюсь переполучить ID.", item->ShopVariables.Name);
        GenerateID(item);
    }
    if (!itemsById.emplace(item->ID, item).second) return false;
    allItems.push_back(item);
    if (ShowDebug) Log::Info("{0} Added item name : {1}", item->ID, item->Object().Name());
    return true;
}

int ItemsManager::GenerateID(Ref<GameItem> item) {
    item->ID = item->Object().InstanceId();
    return item->ID;
}

void ItemsManager::DefaultEquip() {
    for (const auto& item : defaultItems) ShopManager::Instance()->Give(item, true);
}

Ref<GameItem> ItemsManager::GetItem(int id) const {
    if (ShowDebug) {
        for (const auto& [key, item] : itemsById)
            Log::Info("{} {} {}", key, item ? item->ShopVariables.Name : "", item ? "False" : "True");
    }
    const auto* item = Lookup(itemsById, id);
    return item ? *item : nullptr;
}

Ref<GameItem> ItemsManager::GetItem(const std::string& name) const {
    // Of several entries with the same name, the first in map order is returned.
    for (const auto& [id, item] : itemsById) {
        if (item->ShopVariables.Name == name) return item;
    }
    return nullptr;
}

}  // namespace Game::Items
