/*
 * Mirrors the counts of one collectible set from CollectionPickUpsManager and completes when a
 * collection event names that set. Init subscribes ReadCounts to the manager's events; without a
 * manager it leaves the target at 0.
 */
#include "game/economy/achievements/CollectibleSetAchievement.h"

#include "engine/core/Containers.h"
#include "engine/core/EnumNames.h"

using Game::GlobalComponent::CollectionPickUpsManager;

void CollectibleSetAchievement::Init() {
    StartOver(0);
    const auto sets = CollectionPickUpsManager::Instance();
    if (!sets) return;
    // A damaged record brings the achievement here a second time.
    if (sets->OnManagerInitAction.Contains(this, &CollectibleSetAchievement::ReadCounts)) return;
    sets->OnManagerInitAction.Add(this, &CollectibleSetAchievement::ReadCounts);
    sets->OnElementTakenEvent.Add(this, &CollectibleSetAchievement::ReadCounts);
}

// Only copies the numbers; completion is left to PickUpCollectionEvent, even when the counter
// equals the target.
void CollectibleSetAchievement::ReadCounts() {
    const auto sets = CollectionPickUpsManager::Instance();
    achiveParams.achiveTarget = sets->totalAmmount.at(collectionType);
    achiveParams.achiveCounter = sets->countAmmount.at(collectionType);
}

void CollectibleSetAchievement::PickUpCollectionEvent(const std::string& collectionName) {
    if (collectionName == Engine::EnumName(collectionType)) AchievComplite();
}
