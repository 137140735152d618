/*
 * Logs the items that ItemsManager holds, or clears them.
 */
#include "game/foundation/debug/TestItemSystem.h"

#include "engine/core/Log.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/ItemsManager.h"

using namespace Engine;
using Game::Items::ItemsManager;

void TestItemSystem::ShowAllItems() {
    const auto& items = ItemsManager::Instance()->Items();
    Log::Info("{}", items.size());
    // The name comes from the scene object and the ID from the item itself, not from the map's
    // key.
    for (const auto& [id, item] : items) Log::Info("name {0} ID {1}", item->Object().Name(), item->ID);
}

void TestItemSystem::ClearAllItems() {
    ItemsManager::Instance()->ClearItems();
    // The count is read afresh after clearing, so the log shows the result.
    Log::Info("{}", ItemsManager::Instance()->Items().size());
}
