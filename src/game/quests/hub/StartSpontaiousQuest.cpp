/*
 * Draws the car and weapon on offer, picks the quest branch, and puts the lent car into the world
 * or takes it back. The draws stay in rewardItemCar and rewardItemWeapon, and the branch in
 * spontaneousQuestBranche, where other code reads them through Instance. A branch that needs a
 * reward which could not be drawn is dropped.
 */
#include "game/quests/hub/StartSpontaiousQuest.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/quests/authoring/QuestNodeBuyItem.h"
#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::GameItemVehicle;
using Game::Items::ItemsManager;
using Game::Shop::ShopManager;

namespace Game::GlobalComponent::Qwest {

Ref<StartSpontaiousQuest> StartSpontaiousQuest::Instance() {
    if (!instance) throw std::runtime_error("StartSpontaiousQuest is not initialized");
    return instance;
}

RandomStream& StartSpontaiousQuest::Dice() {
    // The seed is fixed, so the same sequence of calls gives the same draws in each run.
    static RandomStream dice(0x6f66666572);
    return dice;
}

// The chance is settled on waking, because the timer copies it when it starts.
void StartSpontaiousQuest::WhenAwake() {
    instance = this;
    if (probability < 0) probability = 1;
}

void StartSpontaiousQuest::WhenStarted() {
    constexpr int BranchCount = 2;
    // While no branch is set yet, this draws both kinds, so either branch picked below has had its
    // reward drawn.
    RandomiseTheRewards();
    // The whole seconds decide: at 7.9 the time is cut to 7 and 7 % 2 picks branch 1. With fewer
    // than two branches, at() can throw.
    spontaneousQuestBranche = spontaneousQuestBranches.at(Math::TruncateToInt(Time::Now()) % BranchCount);
    timerTime = timeBeforQuestRun;
}

void StartSpontaiousQuest::RandomiseTheRewards() {
    if (!spontaneousQuestBranche) {
        rewardItemWeapon = takeRandomItemFromArray(bunchOfWeaponRewards);
        rewardItemCar = takeRandomItemFromArray(bunchOfVehicleRewards);
        return;
    }
    // With a branch set, only the kinds that its buy nodes ask for are drawn anew; the other
    // reward keeps its value.
    for (const auto& node : spontaneousQuestBranche->GetComponentsInChildren<QuestNodeBuyItem>()) {
        if (node->BuyItemReward.rewardIsACarNotAWeapon) {
            rewardItemCar = takeRandomItemFromArray(bunchOfVehicleRewards);
        } else {
            rewardItemWeapon = takeRandomItemFromArray(bunchOfWeaponRewards);
        }
    }
    // Must follow the loop, since it judges the rewards just drawn.
    DeactivateSpontatiousQuestInCaseIfItemIsBought();
}

void StartSpontaiousQuest::DeactivateSpontatiousQuestInCaseIfItemIsBought() {
    if (!spontaneousQuestBranche) return;
    // The nodes are gathered once before the loop, so clearing the branch inside it does not
    // disturb the walk.
    for (const auto& node : spontaneousQuestBranche->GetComponentsInChildren<QuestNodeBuyItem>()) {
        if (!(node->BuyItemReward.rewardIsACarNotAWeapon ? rewardItemCar : rewardItemWeapon))
            spontaneousQuestBranche = nullptr;
    }
}

// Needs a drawn rewardItemCar. The earlier car goes back first, so at most one is out at a time.
void StartSpontaiousQuest::SummonCar(Vec3 position) {
    HideTheCar();
    const auto item = ItemsManager::Instance()->GetItem(rewardItemCar->ID).As<GameItemVehicle>();
    questCar = PoolManager::Instance()->GetFromPool(item->VehiclePrefab, position)->Object();
}

void StartSpontaiousQuest::HideTheCar() {
    // The member is emptied before the pool gets the car, so a second call finds nothing to
    // return.
    if (questCar) PoolManager::Instance()->ReturnToPool(std::exchange(questCar, nullptr));
}

Ref<GameItem> StartSpontaiousQuest::takeRandomItemFromArray(const std::vector<Ref<GameItem>>& items) {
    const auto isForSale = [](Ref<GameItem> item) { return !ShopManager::Instance()->BoughtAlredy(item); };
    // A null result means that nothing can be offered: the list is empty or all of it is owned.
    if (items.empty()) return nullptr;
    // The last item is kept back for when the others are owned.
    if (const auto drawn = items[Dice().Range(0, SizeOf(items) - 1)]; isForSale(drawn)) return drawn;
    // The scan runs from the front: if items 0 and 1 of four are owned and the draw hits 0, item 2
    // is returned.
    const auto first = std::ranges::find_if(items, isForSale);
    return first == items.end() ? nullptr : *first;
}

std::vector<Ref<GameItem>> StartSpontaiousQuest::takeAGameItemArray(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<GameItem>> items;
    // One entry is added for each object, so the result matches the input in order and length.
    for (const auto& object : objects) items.push_back(object->GetComponent<GameItem>());
    return items;
}

}  // namespace Game::GlobalComponent::Qwest
