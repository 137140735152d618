#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "game/quests/taxi/GuestTaxiConfig.h"
#include "game/quests/taxi/QuestTaxiState.h"
#include "game/quests/taxi/StartQuestEvent.h"
#include "game/vehicles/damage/CrashEvent.h"
#include "packages/traffic/Waypoint.h"

namespace Events {
class BoolEvent;
class FloatVariable;
}  // namespace Events

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Kr::Scripts {

class PassengerController;
struct QuestInfo;

/// The taxi job: draws fares, times the drives and keeps the passenger's mood.
class QuestTaxi : public Engine::Component {
public:
    Engine::Ref<Events::BoolEvent> showProgressDeliveryEvent;
    std::vector<GuestTaxiConfig> guestTaxiConfig;
    std::vector<Engine::Ref<Engine::SceneObject>> offerPoints;  ///< Shown while no job runs.
    float timePerKlm = 30.0f;                                   ///< Seconds per metre of route.
    float pricePerKlm = 0.0f;
    float speedSatisfiedRecovery = 0.0f;  ///< Per second.
    float thresholdMaxSpeed = 0.0f;       ///< km/h.
    float crashDecreaseValue = 0.0f;
    float outOfSpeedDecreaseValue = 0.0f;  ///< Per second.
    std::string alertGoGoal;
    std::string alertPickUp;
    Engine::Ref<Events::FloatVariable> satisfiedValue;
    Engine::Ref<Events::FloatVariable> timeOutValue;  ///< Seconds left.
    Engine::Ref<Engine::SceneObject> pickUpPrefab;
    Engine::Ref<Engine::SceneObject> destinationPrefab;
    Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle;  ///< The stand's taxi, found at run time.

    static QuestTaxiState currentQuestState() { return state; }
    static int TotalPrice() { return totalPrice; }
    static bool IsTooFast() { return isTooFast; }
    bool IsPlaying() const { return isPlaying; }
    float Distance() const { return distance; }
    Engine::Ref<Engine::SceneObject> PointEnter() const { return pointEnter; }
    std::shared_ptr<QuestInfo> Info() const { return questInfo; }

    void ChangeState(QuestTaxiState next);
    void SpawnPickUpPoint();
    bool IsValidPointPickUp(const Waypoints::Waypoint& waypoint) const;
    bool IsValidPointDestination(const Waypoints::Waypoint& waypoint, Engine::Vec3 from, Engine::Vec3& point,
                                 Engine::Vec3& direction) const;
    void NavigatorQuest(Engine::Ref<Engine::SceneObject> target, bool value);
    void MissionFail();
    void CancelMission();
    Engine::Routine DelayReset();
    void Clean();
    void CleanAll();

    /// Whether a passenger has been drawn and not yet delivered.
    static bool HasFare() { return static_cast<bool>(fareMarker); }
    /// What a fare of `price` pays at a satisfaction from 0 to 1: half of it, all of it, or half as much again.
    static int Fare(int price, float satisfaction);
    /// What the current fare pays at a satisfaction from 0 to 1.
    static int Fare(float satisfaction) { return Fare(totalPrice, satisfaction); }
    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    void OnStart(const StartQuestEvent& event);
    void OnRegion(const TriggerQuestRegion& event);
    void OnCrash(const CrashEvent& event);
    void OnRewardClaimed();
    void OnSeated(const PassengerAlreadyInCar& event);
    void Advance(Engine::Ref<Game::Vehicle::DrivableVehicle> which, QuestTaxiState from, QuestTaxiState to);
    void EnterState(QuestTaxiState next);
    void BringTaxi();
    void LeadTo(Engine::SceneObject& marker, const std::string& alert, float routeLength);
    float RouteToPickUp() const;
    void PlacePassenger(Engine::Vec3 position);
    void DropPassengers();
    void HoldInput();
    void ReleaseInput();
    void EndEarly(bool failed);
    void EndForTheRestart();
    void WindUp(bool failed);

    static inline QuestTaxiState state = QuestTaxiState::NONE;
    static inline int totalPrice = 0;
    static inline bool isTooFast = false;

    Engine::Ref<Engine::SceneObject> instancedPickPoint;
    Engine::Ref<Engine::SceneObject> instancedDestination;
    Engine::Ref<Game::Vehicle::DrivableVehicle> instancedVehicle;
    std::shared_ptr<QuestInfo> questInfo;
    std::vector<Engine::Ref<PassengerController>> passengers;
    bool isPlaying = false;
    float distance = 0.0f;
    Engine::Ref<Engine::SceneObject> pointEnter;
    int blockInput = 0;  ///< Input blocks that this job holds.
    static inline Engine::Ref<Engine::SceneObject> fareMarker;
    Engine::RoutineHandle resetting;
};

}  // namespace Kr::Scripts
