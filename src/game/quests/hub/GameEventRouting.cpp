/*
 * Fans each gameplay event out to the current tasks of the running quests, to the unfinished
 * achievements, or to both. ByPass serves the quests and ByByPass the achievements; where an event
 * goes to both, the quests hear it first. The two share the lists held by the hub's static
 * instance, so the hub must be awake before an event is raised. Each active quest must have a
 * current task, since the handlers call straight into it.
 */
#include "engine/core/Containers.h"
#include "game/economy/achievements/Achievement.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Factions::Faction;
using Game::Items::GameItem;
using Game::Vehicle::DrivableVehicle;

namespace Game::GlobalComponent::Qwest {

// Both passes walk a copy, since an event may end or start quests and achievements.
void GameEventManager::GameEvent::ByPass(const QwestAction& action) {
    for (const auto& qwest : std::vector(instance->ActiveQwests)) {
        // An earlier quest's reaction may have ended this one, which the copy would still contain.
        if (!Contains(instance->ActiveQwests, qwest)) continue;
        // While a timed quest runs, only that quest hears events. The field is read afresh for
        // each quest, because an action may end the timed quest halfway through the pass.
        if (!instance->CurrentTimeQwest || instance->CurrentTimeQwest == qwest) action(qwest);
    }
}

// Achievements are not held back by a timed quest. Unlike in ByPass, there is no second look at
// the live list, so one that leaves it during the pass still gets this event.
void GameEventManager::GameEvent::ByByPass(const AchievementAction& action) {
    for (const auto& achievement : std::vector(instance->activeAchievements)) action(achievement);
}

void GameEventManager::GameEvent::PlayerDeadEvent(DethType i) {
    // Tasks are told of the death but not its kind; only the achievements receive the real value.
    ByPass([&](const auto& qwest) { qwest->GetCurrentTask()->PlayerDeadEvent(DethType::None); });
    ByByPass([&](const auto& achievement) { achievement->PlayerDeadEvent(i); });
}

void GameEventManager::GameEvent::NpcKilledEvent(Vec3 position, Faction npcFaction, Ref<HitEntity> victim,
                                                 Ref<HitEntity> killer) {
    ByPass([&](const auto& qwest) { qwest->GetCurrentTask()->NpcKilledEvent(position, npcFaction, victim, killer); });
    ByByPass([&](const auto& achievement) { achievement->NpcKilledEvent(position, npcFaction, victim, killer); });
}

// The pickup goes to every quest that ByPass lets through, not just to the owner of relatedTask.
// The task travels along so that a receiver can tell whether the item was its own.
void GameEventManager::GameEvent::PickedQwestItemEvent(Vec3 position, QwestPickupType pickupType,
                                                       std::shared_ptr<BaseTask> relatedTask) {
    ByPass(
        [&](const auto& qwest) { qwest->GetCurrentTask()->PickedQwestItemEvent(position, pickupType, relatedTask); });
    ByByPass([&](const auto& achievement) { achievement->PickedQwestItemEvent(position, pickupType, relatedTask); });
}

// As with pickups, task names the owner of the point and does not narrow down who is told.
void GameEventManager::GameEvent::PointReachedEvent(Vec3 position, std::shared_ptr<BaseTask> task) {
    ByPass([&](const auto& qwest) { qwest->GetCurrentTask()->PointReachedEvent(position, task); });
    ByByPass([&](const auto& achievement) { achievement->PointReachedEvent(position, task); });
}

void GameEventManager::GameEvent::PointReachedByVehicleEvent(Vec3 position, std::shared_ptr<BaseTask> task,
                                                             Ref<DrivableVehicle> vehicle) {
    ByPass([&](const auto& qwest) { qwest->GetCurrentTask()->PointReachedByVehicleEvent(position, task, vehicle); });
    ByByPass([&](const auto& achievement) { achievement->PointReachedByVehicleEvent(position, task, vehicle); });
}

void GameEventManager::GameEvent::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    ByPass([&](const auto& qwest) { qwest->GetCurrentTask()->GetIntoVehicleEvent(vehicle); });
    ByByPass([&](const auto& achievement) { achievement->GetIntoVehicleEvent(vehicle); });
}

void GameEventManager::GameEvent::GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) {
    ByPass([&](const auto& qwest) { qwest->GetCurrentTask()->GetOutVehicleEvent(vehicle); });
    ByByPass([&](const auto& achievement) { achievement->GetOutVehicleEvent(vehicle); });
}

// This event and the level, shop and vehicle drawing events below go to achievements alone, so a
// task cannot wait for them through this class.
void GameEventManager::GameEvent::PickUpCollectionEvent(const std::string& collectionName) {
    ByByPass([&](const auto& achievement) { achievement->PickUpCollectionEvent(collectionName); });
}

void GameEventManager::GameEvent::GetLevelEvent(int level) {
    ByByPass([&](const auto& achievement) { achievement->GetLevelEvent(level); });
}

void GameEventManager::GameEvent::GetShopEvent() {
    ByByPass([&](const auto& achievement) { achievement->GetShopEvent(); });
}

void GameEventManager::GameEvent::VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) {
    ByByPass([&](const auto& achievement) { achievement->VehicleDrawingEvent(vehicle); });
}

// From here on the events go to quests alone, and achievements do not see purchases.
void GameEventManager::GameEvent::BuyItemEvent(Ref<GameItem> item) {
    ByPass([&](const auto& qwest) { qwest->GetCurrentTask()->BuyItemEvent(item); });
}

// Raised by ReturnQuestCar once the spied car has been let go.
void GameEventManager::GameEvent::ToFarFromQuestTargetEvent() {
    ByPass([&](const auto& qwest) { qwest->GetCurrentTask()->ToFarFromQuestTargetEvent(); });
}

// Raised by EachStep when a car has been spied on for the full duration.
void GameEventManager::GameEvent::QuestTimerEvent() {
    ByPass([&](const auto& qwest) { qwest->GetCurrentTask()->QuestTimerEvent(); });
}

void GameEventManager::GameEvent::QuestAreaPlayerPresenceEvent(bool value) {
    ByPass([&](const auto& qwest) { qwest->GetCurrentTask()->QuestAreaPlayerPresenceEvent(value); });
}

}  // namespace Game::GlobalComponent::Qwest
