/*
 * Takes a pickup from the pool, puts it under the given parent and relays its taking as
 * PickUpEvent.
 */
#include "game/economy/pickups/DropItem.h"

#include "game/economy/pickups/PickUp.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/foundation/pool/PoolManager.h"

namespace Kr::Scripts {

void DropItem::Drop() {
    const auto dropped = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(itemDrop, Object().Position());
    dropped->Object().SetParent(parent);
    // Set on each drop, because the pickup forgets its callback after one take.
    dropped->onPickUpCallBack = Engine::Guarded(this, [this] { PickUpEvent.Raise(); });
    Game::PickUps::PickUpManager::Instance()->RegisterPickup(dropped);
}

void DropItem::SetActive(bool value) {
    // False does not remove what was dropped.
    if (value) Drop();
}

}  // namespace Kr::Scripts
