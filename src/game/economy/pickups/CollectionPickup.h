/*
 * Carries the set and the shown name of a piece, which the manager reads from the spot's prefab
 * and not from the object taken.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "game/economy/pickups/CollectionPickUpsManager.h"
#include "game/economy/pickups/PickUp.h"

namespace Game::PickUps {

/// One piece of a collectible set.
class CollectionPickup : public PickUp {
public:
    GlobalComponent::CollectionPickUpsManager::CollectionTypes CollectionType{};
    Engine::Ref<Engine::AudioClip> collectionPickupSound;
    // When empty, the set's own name is shown.
    std::string m_ShowedName;

    void TakePickUp() override;
};

}  // namespace Game::PickUps
