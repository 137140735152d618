#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/economy/achievements/DethType.h"
#include "game/npc/factions/Faction.h"
#include "game/quests/hub/QwestPickupType.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::GlobalComponent::Qwest {

class Qwest;

/// One step of a quest. On its own it holds the quest until something else moves it on.
class BaseTask : public Engine::Referent, public std::enable_shared_from_this<BaseTask> {
public:
    std::string TaskText;
    std::weak_ptr<BaseTask> NextTask;  ///< None ends the quest.
    std::weak_ptr<BaseTask> PrevTask;  ///< Where a setback leads; none fails the quest.
    float AdditionalTimer = 0.0f;      ///< Seconds added to a running countdown.
    std::string DialogData;
    std::string EndDialogData;

    virtual void TaskStart();
    virtual void Init(std::shared_ptr<Qwest> qwest) { CurrentQwest = qwest; }
    virtual void Cancel() { Target = nullptr; }
    virtual void Finished() { Finished(true); }
    virtual void Finished(bool onSucces);

    virtual void PlayerDeadEvent(DethType /*i*/) {}
    virtual void NpcKilledEvent(Engine::Vec3 /*position*/, Game::Factions::Faction /*npcFaction*/,
                                Engine::Ref<Game::Character::CharacterController::HitEntity> /*victim*/,
                                Engine::Ref<Game::Character::CharacterController::HitEntity> /*killer*/) {}
    virtual void PickedQwestItemEvent(Engine::Vec3 /*position*/, QwestPickupType /*pickupType*/,
                                      std::shared_ptr<BaseTask> /*relatedTask*/) {}
    virtual void PointReachedEvent(Engine::Vec3 /*position*/, std::shared_ptr<BaseTask> /*task*/) {}
    virtual void PointReachedByVehicleEvent(Engine::Vec3 /*position*/, std::shared_ptr<BaseTask> /*task*/,
                                            Engine::Ref<Game::Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void GetIntoVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void GetOutVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void PickUpCollectionEvent(const std::string& /*collectionName*/) {}
    virtual void GetLevelEvent(int /*level*/) {}
    virtual void GetShopEvent() {}
    virtual void VehicleDrawingEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void BuyItemEvent(Engine::Ref<Game::Items::GameItem> /*item*/) {}
    virtual void ToFarFromQuestTargetEvent() {}
    virtual void QuestTimerEvent() {}
    virtual void QuestAreaPlayerPresenceEvent(bool /*value*/) {}

    virtual std::string TaskStatus() const { return TaskText; }
    virtual Engine::Ref<Engine::SceneObject> TaskTarget() const { return Target; }
    static void StartDialog(const std::string& dialog);

protected:
    /// These three finish the task, which must not touch its set-up afterwards.
    void MoveOn();
    void FallBack();
    void FailQwest();

    Engine::Ref<Engine::SceneObject> Target;
    std::weak_ptr<Qwest> CurrentQwest;
};

}  // namespace Game::GlobalComponent::Qwest
