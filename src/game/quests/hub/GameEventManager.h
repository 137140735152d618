#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/economy/achievements/DethType.h"
#include "game/npc/factions/Faction.h"
#include "game/quests/hub/IEvent.h"
#include "game/quests/hub/QwestPickupType.h"

class Achievement;

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::GPS {
class GPSManager;
}  // namespace Game::GPS

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::MiniMap {
class MarkForMiniMap;
}  // namespace Game::MiniMap

namespace Game::Mission {
class MissionManager;
}  // namespace Game::Mission

namespace Game::PickUps {
class QuestPickUp;
}  // namespace Game::PickUps

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::GlobalComponent::Qwest {

class BaseTask;
class PhonePanel;
class Qwest;
class QwestPoint;
class QwestStart;
class QwestVehiclePoint;
class SpyingSlider;
class StartSpontaiousQuest;

/// Runs the task-chain quests and passes gameplay events on to them and to the achievements. It takes its quests
/// from the QwestMaker below it when it starts.
class GameEventManager : public Engine::Component {
public:
    /// Routes each event to the current tasks, to the unfinished achievements, or to both.
    class GameEvent : public IEvent {
    public:
        using QwestAction = std::function<void(std::shared_ptr<Qwest>)>;
        using AchievementAction = std::function<void(Engine::Ref<Achievement>)>;

        void PlayerDeadEvent(DethType i) override;
        void NpcKilledEvent(Engine::Vec3 position, Game::Factions::Faction npcFaction,
                            Engine::Ref<Game::Character::CharacterController::HitEntity> victim,
                            Engine::Ref<Game::Character::CharacterController::HitEntity> killer) override;
        void PickedQwestItemEvent(Engine::Vec3 position, QwestPickupType pickupType,
                                  std::shared_ptr<BaseTask> relatedTask) override;
        void PointReachedEvent(Engine::Vec3 position, std::shared_ptr<BaseTask> task) override;
        void PointReachedByVehicleEvent(Engine::Vec3 position, std::shared_ptr<BaseTask> task,
                                        Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
        void GetIntoVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
        void GetOutVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
        void PickUpCollectionEvent(const std::string& collectionName) override;
        void GetLevelEvent(int level) override;
        void GetShopEvent() override;
        void VehicleDrawingEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
        void BuyItemEvent(Engine::Ref<Game::Items::GameItem> item) override;
        void ToFarFromQuestTargetEvent() override;
        void QuestTimerEvent() override;
        void QuestAreaPlayerPresenceEvent(bool value) override;

    private:
        static void ByPass(const QwestAction& action);
        static void ByByPass(const AchievementAction& action);
    };

public:
    static constexpr int HookOrder = Engine::Order::Default - 1;  ///< Others raise events as they wake.

    std::shared_ptr<IEvent> Event = std::make_shared<GameEvent>();  ///< Stateless, so copies may share it.
    Engine::Ref<Engine::TextAsset> SerializedQwests;
    Engine::Ref<Game::MiniMap::MarkForMiniMap> MMMark;       ///< Follows the marked quest's target.
    Engine::Ref<Engine::SceneObject> MapMarksListTransform;  ///< Its children are the start marks, by MMMarkId.
    std::vector<Engine::Ref<Game::PickUps::QuestPickUp>> questPickUps;
    Engine::Ref<QwestStart> QwestStartPrefab;
    Engine::Ref<QwestPoint> QwestPointPrefab;
    Engine::Ref<QwestVehiclePoint> QwestVehiclePointPrefab;
    Engine::Ref<Game::Mission::MissionManager> MissionManager;
    bool AchievmentsReset = false;  ///< Wipe the stored progress on waking.
    Engine::Ref<StartSpontaiousQuest> startSpontaniousQuest;
    Engine::Ref<Game::GlobalComponent::Qwest::PhonePanel> PhonePanel;

    Engine::Ref<Game::GlobalComponent::Qwest::SpyingSlider> SpyingSlider;
    float MinDistance = 20.0f;   ///< Metres from the spied car.
    float MaxDistance = 100.0f;  ///< Metres.
    Engine::Ref<Game::Vehicle::DrivableVehicle> SpyingQuestVehiclePrefab;
    int SpyingQuestDuration = 120;  ///< Seconds.

    std::shared_ptr<Qwest> MarkedQwest;  ///< The one that the arrow and the map lead to.
    std::shared_ptr<Qwest> CurrentTimeQwest;
    std::vector<std::shared_ptr<Qwest>> ActiveQwests;  ///< In order of starting.
    bool MassacreTaskActive = false;
    std::vector<Engine::Ref<Achievement>> activeAchievements;
    std::vector<Engine::Ref<Achievement>> allAchievements;

    static Engine::Ref<GameEventManager> Instance() { return instance; }
    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    bool TimeQwestActive() const { return CurrentTimeQwest != nullptr; }

    void StartQwest(std::shared_ptr<Qwest> qwest);
    void QwestResolved(std::shared_ptr<Qwest> qwest);
    void QwestFailed(std::shared_ptr<Qwest> qwest);
    void QwestCancel(std::shared_ptr<Qwest> qwest);
    void ResetQwestCancel(std::shared_ptr<Qwest> qwest);
    bool TryStartSpontaiousQuest();
    void RefreshQwestArrow();

    void AddQuestCar(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    void ReturnQuestCar();
    void SpyingQuestFailed();
    Engine::Ref<Engine::SceneObject> GetSpyingQuestTarget() const;

    void WhenAwake() override;
    void WhenStarted() override;
    void EachStep() override;
    void EachFrame() override;
    void WhenPaused(bool paused) override;
    void WhenQuitting() override;

private:
    void PlaceQuestOnMap(std::shared_ptr<Qwest> qwest);
    void GenerateQwestStartPoint(std::shared_ptr<Qwest> qwest);
    void ToggleQwestMark(std::shared_ptr<Qwest> qwest, bool value);
    void StartNextSpontaneousQuest();
    /// Draws the offers again, and says whether the next quest that the phone offers still has an item to offer.
    bool CanOfferNextSpontaneousQuest();
    bool IsSpontanious(const std::string& questName) const;
    void LoadAchievements();
    void SaveAchievements();
    void OfferUnfinishedQwests();
    /// Takes the arrow, the countdown and the music from a quest that has ended.
    void ReleaseQwest(std::shared_ptr<Qwest> qwest);
    Engine::Ref<Engine::SceneObject> MarkedTarget() const;
    void MoveMapMark();
    void WatchSpyingDistance();

    static inline Engine::Ref<GameEventManager> instance;
    std::vector<std::shared_ptr<Qwest>> availableQwests;
    std::vector<std::shared_ptr<Qwest>> allQwests;
    std::vector<std::shared_ptr<Qwest>> nextQuests;
    std::shared_ptr<Qwest> nextSpontaneousQuest;
    Engine::Ref<Game::Vehicle::DrivableVehicle> spyingQuestVehicle;
    float spyingQuestTimer = 0.0f;
    Engine::Ref<Game::GPS::GPSManager> gps;
};

}  // namespace Game::GlobalComponent::Qwest
