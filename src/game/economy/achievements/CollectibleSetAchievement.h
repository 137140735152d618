/*
 * Declares a shared base that does the counting and event matching, and subclasses that differ
 * only in the set they pass to its constructor.
 */
#pragma once

#include <string>

#include "game/economy/achievements/Achievement.h"
#include "game/economy/pickups/CollectionPickUpsManager.h"

/// Earned by finding a whole collectible set.
class CollectibleSetAchievement : public Achievement {
public:
    using CollectionTypes = Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes;

    // Selects the entry read from the manager's counts; its enum name must equal the collection
    // name in the event.
    CollectionTypes collectionType;

    explicit CollectibleSetAchievement(CollectionTypes set) : collectionType(set) {}

    void Init() override;
    void PickUpCollectionEvent(const std::string& collectionName) override;

private:
    // Serves as the handler for both manager events.
    void ReadCounts();
};

class GetVelmoCollectionAchievement : public CollectibleSetAchievement {
public:
    GetVelmoCollectionAchievement() : CollectibleSetAchievement(CollectionTypes::Velmo) {}
};

class GetTarvicCollectionAchievement : public CollectibleSetAchievement {
public:
    GetTarvicCollectionAchievement() : CollectibleSetAchievement(CollectionTypes::Tarvic) {}
};

class GetGildeggCollectionAchievement : public CollectibleSetAchievement {
public:
    GetGildeggCollectionAchievement() : CollectibleSetAchievement(CollectionTypes::Gildegg) {}
};
