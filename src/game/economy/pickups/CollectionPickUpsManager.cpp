/*
 * Remembers which collectible spots have been emptied, with one flag for each respawner, and
 * derives the set counts from those flags. Waking loads or resets the flags, removes pickups
 * already found, counts the sets and prepares their rewards, then tells the listeners.
 * OnPickupCreate links a spawned object and its spot both ways; ElementWasTaken follows that link
 * back to the spot, saves the flag, recounts and runs whatever the find completes. Flags and
 * respawners share one index, so both lists must keep the same length and order.
 */
#include "game/economy/pickups/CollectionPickUpsManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/city/props/ObjectRespawner.h"
#include "game/economy/pickups/CollectionPickup.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GameManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/ui/hud/InGameLogManager.h"

namespace Game::GlobalComponent {

using namespace Engine;
using PickUps::CollectionPickup;

namespace {

constexpr const char* FlagsKey = "Collections";

// The piece is read from the spot's prefab, so a spot counts even while no object stands on it.
Ref<CollectionPickup> PieceOf(Ref<ObjectRespawner> respawner) {
    return respawner->ObjectPrefab ? respawner->ObjectPrefab->GetComponent<CollectionPickup>() : nullptr;
}

}  // namespace

Ref<CollectionPickUpsManager> CollectionPickUpsManager::Instance() {
    if (!instance) instance = FindInScenes<CollectionPickUpsManager>();
    return instance;
}

void CollectionPickUpsManager::WhenAwake() {
    instance = this;
    // Set before the load, because SaveCollections does nothing until then and a reset would not
    // be stored.
    initialized = true;
    collectionRespauners = collectionsContainer->GetComponentsInChildren<ObjectRespawner>(Inactive::Include);
    for (const auto& respawner : collectionRespauners) respawner->SetCollectionRespawner();
    restart ? ResetCollections() : LoadCollections();
    RemoveTakenPickups();
    RefreshAmmount();
    // Needs the totals from RefreshAmmount, since each reward copies its set's total as the count
    // to reach.
    AddRevard();
    OnManagerInitAction.Raise();
}

void CollectionPickUpsManager::ResetCollections() {
    collectinBools.assign(collectionRespauners.size(), false);
    SaveCollections();
}

void CollectionPickUpsManager::LoadCollections() {
    try {
        // A missing save gives an empty list, which the size check below replaces when there are
        // spots.
        collectinBools = BaseProfile::ResolveArray<bool>(FlagsKey).value_or(std::vector<bool>{});
    } catch (const std::runtime_error&) {
        collectinBools.clear();
    }
    // The flags go by position, so they mean nothing for another number of spots.
    if (collectinBools.size() != collectionRespauners.size()) ResetCollections();
}

void CollectionPickUpsManager::SaveCollections() {
    if (initialized) BaseProfile::StoreArray(collectinBools, FlagsKey);
}

void CollectionPickUpsManager::RemoveTakenPickups() {
    for (std::size_t spot = 0; spot < collectionRespauners.size(); ++spot) {
        const auto* pickup = Lookup(respawnerPickUpDict, collectionRespauners[spot]);
        if (!collectinBools[spot] || !pickup || !*pickup) continue;
        PoolManager::Instance()->ReturnToPool(*pickup);
        (*pickup)->SetActive(false);
    }
}

void CollectionPickUpsManager::RefreshAmmount() {
    // Counting restarts from zero, and a set without pieces gets its entry too, so that the later
    // calls of at find it.
    for (const CollectionTypes set : EnumValues<CollectionTypes>()) {
        totalAmmount[set] = 0;
        countAmmount[set] = 0;
    }
    for (std::size_t spot = 0; spot < collectionRespauners.size(); ++spot) {
        collectionRespauners[spot]->SetIsTaken(collectinBools[spot]);
        const auto piece = PieceOf(collectionRespauners[spot]);
        if (!piece) continue;
        ++totalAmmount[piece->CollectionType];
        if (collectinBools[spot]) ++countAmmount[piece->CollectionType];
    }
}

void CollectionPickUpsManager::AddRevard() {
    for (const CollectionTypes set : {CollectionTypes::Gildegg, CollectionTypes::Velmo, CollectionTypes::Tarvic}) {
        const auto completeSet = [set] {
            if (set == CollectionTypes::Velmo && Managers::GameManager::ShowDebugs)
                Log::Info("You Have Collected All Velmo.");
            Qwest::GameEventManager::Instance()->Event->PickUpCollectionEvent(EnumName(set));
        };
        // With 10 pieces in a set, the take that raises its count from 9 to 10 runs the action. A
        // set with no pieces never does, as counts are compared only after a find.
        RewardList.push_back({set, totalAmmount.at(set), completeSet});
    }
}

void CollectionPickUpsManager::OnPickupCreate(Ref<ObjectRespawner> respawner, Ref<SceneObject> pickupObject) {
    if (!pickupObject) return;
    pickUpRespawnerDict[pickupObject] = respawner;
    respawnerPickUpDict[respawner] = pickupObject;
}

void CollectionPickUpsManager::ElementWasTaken(Ref<SceneObject> elem) {
    const auto* respawner = Lookup(pickUpRespawnerDict, elem);
    const int spot = respawner ? IndexOf(collectionRespauners, *respawner) : -1;
    // An object that belongs to no spot, such as an ordinary weapon pickup, ends here, and so does
    // a spot already found, so no find is counted twice.
    if (spot < 0 || collectinBools[spot]) return;
    collectinBools[spot] = true;
    SaveCollections();  // In the same frame as its pay, so that no crash lets a piece pay twice.
    // The message and the rewards below read the counts, so these must include the new find.
    RefreshAmmount();

    const auto piece = PieceOf(collectionRespauners[spot]);
    if (!piece) return;
    const CollectionTypes set = piece->CollectionType;
    AnnounceFind(set, piece->m_ShowedName.empty() ? EnumName(set) : piece->m_ShowedName);
    OnElementTakenEvent.Raise(set);
    for (const Reward& reward : RewardList) {
        if (reward.collectionType == set && reward.count == countAmmount.at(set)) reward.Action();
    }
}

void CollectionPickUpsManager::AnnounceFind(CollectionTypes set, const std::string& shownName) const {
    if (!FindInScenes<InGameLogManager>()) return;
    InGameLogManager::Instance()->RegisterNewMessage(
        MessageType::Collect,
        fmt::format("You have collected {} / {} of {}", countAmmount.at(set), totalAmmount.at(set), shownName));
}

}  // namespace Game::GlobalComponent
