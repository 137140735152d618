#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/economy/achievements/DethType.h"
#include "game/npc/factions/Faction.h"
#include "game/quests/rewards/UniversalReward.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::GlobalComponent::Qwest {
class BaseTask;
enum class QwestPickupType;
}  // namespace Game::GlobalComponent::Qwest

namespace Game::Items {
class GameItem;
}

namespace Game::Vehicle {
class DrivableVehicle;
}

/// Base of the achievements: saved progress, a reward, and a hook for each gameplay event.
class Achievement : public Engine::Component {
public:
    struct SaveLoadAchievmentStruct {
        static constexpr const char* StoredType = "Achievement+SaveLoadAchievmentStruct";

        bool isDone = false;
        int achiveCounter = 0;
        int achiveTarget = 0;

        BOOST_DESCRIBE_CLASS(SaveLoadAchievmentStruct, (), (isDone, achiveCounter, achiveTarget), (), ())
    };

    std::string achievementName = "NoNameAchievment";  ///< Also the key of the saved progress.
    std::string achievementDiscription = "NoNameAchievment";
    Engine::Ref<Engine::Sprite> achievementPicture;
    SaveLoadAchievmentStruct achiveParams;
    Game::GlobalComponent::Qwest::UniversalReward Rewards;

    virtual void Init();
    virtual void SaveAchiev();
    virtual void LoadAchiev();
    virtual void AchievComplite();

    virtual void BuyItemEvent(Engine::Ref<Game::Items::GameItem> /*item*/) {}
    virtual void ToFarFromQuestTargetEvent() {}
    virtual void QuestTimerEvent() {}
    virtual void QuestAreaPlayerPresenceEvent(bool /*value*/) {}
    virtual void PlayerDeadEvent(DethType /*kind*/) {}
    virtual void NpcKilledEvent(Engine::Vec3 /*position*/, Game::Factions::Faction /*npcFaction*/,
                                Engine::Ref<Game::Character::CharacterController::HitEntity> /*victim*/,
                                Engine::Ref<Game::Character::CharacterController::HitEntity> /*killer*/) {}
    virtual void PickedQwestItemEvent(Engine::Vec3 /*position*/,
                                      Game::GlobalComponent::Qwest::QwestPickupType /*pickupType*/,
                                      std::shared_ptr<Game::GlobalComponent::Qwest::BaseTask> /*relatedTask*/) {}
    virtual void PointReachedEvent(Engine::Vec3 /*position*/,
                                   std::shared_ptr<Game::GlobalComponent::Qwest::BaseTask> /*task*/) {}
    virtual void PointReachedByVehicleEvent(Engine::Vec3 /*position*/,
                                            std::shared_ptr<Game::GlobalComponent::Qwest::BaseTask> /*task*/,
                                            Engine::Ref<Game::Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void GetIntoVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void GetOutVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void PickUpCollectionEvent(const std::string& /*collectionName*/) {}
    virtual void GetLevelEvent(int /*level*/) {}
    virtual void GetShopEvent() {}
    virtual void VehicleDrawingEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> /*vehicle*/) {}

protected:
    void StartOver(int target) { achiveParams = {.achiveTarget = target}; }
    /// Completes the achievement when the counter reaches the target.
    void SetCounter(int value);
    void CountOne() { SetCounter(achiveParams.achiveCounter + 1); }
    /// Replaces a record that cannot be read by a fresh one, and is then false.
    bool ReadProgress();
};
