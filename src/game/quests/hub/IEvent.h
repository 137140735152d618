/*
 * Lists the events that gameplay code can raise without knowing who listens. The hub exposes its
 * router through this interface, and the router decides for each event whether tasks, achievements
 * or both are told. Everything here is pure virtual, so adding an event means implementing it in
 * each concrete class.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/economy/achievements/DethType.h"
#include "game/npc/factions/Faction.h"
#include "game/quests/hub/QwestPickupType.h"

namespace Game::Character::CharacterController {
// Declared only, as it is used here just as the argument of a Ref; this keeps the header light to
// include.
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// What gameplay tells the quests and the achievements.
class IEvent {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~IEvent() = default;

    virtual void PlayerDeadEvent(DethType i) = 0;
    virtual void NpcKilledEvent(Engine::Vec3 position, Game::Factions::Faction npcFaction,
                                Engine::Ref<Game::Character::CharacterController::HitEntity> victim,
                                Engine::Ref<Game::Character::CharacterController::HitEntity> killer) = 0;
    virtual void PickedQwestItemEvent(Engine::Vec3 position, QwestPickupType pickupType,
                                      std::shared_ptr<BaseTask> relatedTask) = 0;
    // The task is the one that the point belongs to, for receivers to compare with themselves.
    virtual void PointReachedEvent(Engine::Vec3 position, std::shared_ptr<BaseTask> task) = 0;
    virtual void PointReachedByVehicleEvent(Engine::Vec3 position, std::shared_ptr<BaseTask> task,
                                            Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) = 0;
    virtual void GetIntoVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) = 0;
    virtual void GetOutVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) = 0;
    virtual void PickUpCollectionEvent(const std::string& collectionName) = 0;
    virtual void GetLevelEvent(int level) = 0;
    virtual void GetShopEvent() = 0;
    virtual void VehicleDrawingEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) = 0;
    // The router passes this to tasks but not to achievements.
    virtual void BuyItemEvent(Engine::Ref<Game::Items::GameItem> item) = 0;
    virtual void ToFarFromQuestTargetEvent() = 0;
    virtual void QuestTimerEvent() = 0;
    virtual void QuestAreaPlayerPresenceEvent(bool value) = 0;
};

}  // namespace Game::GlobalComponent::Qwest
