#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::Vehicle {
class DrivableVehicle;
class SteeringWheels;
}  // namespace Game::Vehicle

namespace Game::Traffic {

class RoadMap;
class RoadMapPoint;

/// Keeps a citizen's car in its lane, stopping and honking at what is in the way.
class TrafficDriver : public Engine::Component {
public:
    static constexpr float StabilizationForce = 1000000;
    static constexpr float ReturnToLineSpeed = 3;
    static constexpr float LineFollowAccuracy = 0.1f;
    static constexpr float SpeedAccuracy = 0.1f;
    static constexpr float MinSpeedValue = 0.2f;
    static constexpr float StayTimeout = 0.3f;
    static constexpr float CollideTriggerSpeedCoef = 1.2f;
    static constexpr float MinTriggerSize = 2;
    static constexpr float KlaxonTimeoutMin = 3;
    static constexpr float KlaxonTimeoutMax = 15;
    static constexpr float SpeedLimitDistance = 30;
    static constexpr float SpeedLimit = 100;
    static constexpr float OnBrakeForceMultiplier = 3;
    static constexpr float OnBrakeForceRate = 3;
    static constexpr float AccelerationImitationRate = 0.4f;
    static constexpr float MinPitch = 0.35f;
    static constexpr float MaxPitch = 1.1f;
    static constexpr float CalculateStartSpeedTime = 1;
    /// A car that holds up one that holds it up in turn backs out of its way at this many m/s, until it has stood
    /// stuck, or with something close behind it, for so many seconds.
    static constexpr float GiveWaySpeed = 1;
    static constexpr float GiveWayStuckTime = 1;
    /// It backs only while nobody and nothing that moves stands within so many metres behind it.
    static constexpr float BackingLookout = 1;
    /// Once out of the other's look-ahead box it backs on until it stands so many metres clear of that car and its box,
    /// as the other, turning, sweeps beyond the sides of its box as it drives by.
    static constexpr float GiveWayClearance = 1;
    /// Km/h. It stands clear of where the other's box will reach once the other sets off across the junction at this
    /// pace, or at its cruising speed if that is lower.
    static constexpr float SettingOffPace = 15;
    /// Whoever kept it from backing has gone once nobody and nothing that moves stands within so many metres behind
    /// where it stood. It looks further than when it stopped, as a car that stopped it just within `BackingLookout`
    /// may roll back a few centimetres and would then seem to have gone though it still stands there.
    static constexpr float GoneLookout = 2;
    /// A car that waits for this one and stands within so many metres of its side, from its nose to so many metres
    /// short of its tail, keeps it steering a little away, so much sideways for each metre ahead: driving on into its
    /// lane, it would scrape along that car's nose.
    static constexpr float SideClearance = 0.5f;
    static constexpr float SideTailMargin = 0.5f;
    static constexpr float SteerOffSide = 0.2f;
    /// The most cars that it looks for in a circle of cars that each wait for the next.
    static constexpr std::size_t LargestCircle = 4;

    Engine::Ref<Engine::RigidBody> RootBody;
    Engine::Ref<Engine::SceneObject> InitialPoint;
    Engine::Ref<Engine::AudioSource> EngineAudioSource;
    bool IsControlled = true;

    void Init(Engine::Ref<RoadMap> map, Engine::Ref<Engine::RigidBody> rigidBody,
              Engine::Ref<Engine::SceneObject> initialPoint, std::shared_ptr<RoadMapPoint> from,
              std::shared_ptr<RoadMapPoint> to, int startingLine);
    void DeInit();
    void DisableControll();
    float CalcCurrentCruiseVel() const;  ///< m/s.
    void DestroyVehicle();
    /// Whether the car is in the look-ahead box, or was there less than `StayTimeout` ago.
    bool IsHolding(const Engine::Ref<Game::Vehicle::DrivableVehicle>& car) const;

    void WhenAwake() override;
    void WhenTriggerStays(Engine::Ref<Engine::Collider> other) override;
    void EachFrame() override;

private:
    void TakeOverCar();
    void StartEngineSound();
    void SetWheelTorques(float motor, float brake);
    Engine::Routine CalculateStartSpeed();
    void HonkWhenBlocked();
    void ForgetOldObstacle();
    /// 1 when a car that waits for this one stands within `SideClearance` of its right side, -1 of its left, else 0.
    float SideOfWhoWaitsBeside() const;
    void FollowLane();
    Engine::Ref<Game::Vehicle::DrivableVehicle> CarToGiveWayTo() const;
    Engine::Ref<Game::Vehicle::DrivableVehicle> CarToGiveWayToInACircle() const;
    /// This driver and the drivers of the traffic that each wait for the next, the last for this one; empty when
    /// there is no such circle of three or more.
    std::vector<const TrafficDriver*> CircleOfWaiting() const;
    bool IsHeldUpBy(const Engine::Ref<Game::Vehicle::DrivableVehicle>& car) const;
    /// Whether that car waits for this one, through the cars in its look-ahead box and the car that it gives way to,
    /// and those that these wait for in turn, round at most `LargestCircle` cars.
    bool WaitsRoundFor(const Engine::Ref<Game::Vehicle::DrivableVehicle>& car) const;
    /// Whether it stands within `GiveWayClearance` of that car, or of where the look-ahead box of its driver reaches
    /// now or once it sets off.
    bool IsNearTheWayOf(const Engine::Ref<Game::Vehicle::DrivableVehicle>& car) const;
    /// Notes the car that gives way to this one, and forgets it once it no longer does.
    void NoteWhoGivesWay();
    /// It stands, and the car that gives way to it still backs out of its way.
    bool WaitsForWhoGivesWay() const;
    /// The driver of the traffic who drives that car, if it is not this one.
    Engine::Ref<TrafficDriver> TrafficDriverOf(const Engine::Ref<Game::Vehicle::DrivableVehicle>& car) const;
    void KeepGivingWay();
    /// It gives way, but has stood stuck, or with something close behind it, for `GiveWayStuckTime`.
    bool CannotBackOut() const;
    /// Whether it still cannot back out of the way of the car that it could not back out of the way of before.
    bool StillCannotBackFrom(const Engine::Ref<Game::Vehicle::DrivableVehicle>& car) const;
    /// It forgets that car once the two have parted, or nobody drives it any more.
    void ForgetWhomItCouldNotBackFrom();
    float StrayFromLane() const;
    void DriveAt(float wantedSpeed);
    bool IsAnythingBehind() const;
    bool IsAnythingBehind(const Engine::Pose& stood, float reach) const;
    void BackAway();
    void SteerTowards(Engine::Vec3 direction);
    void SlowUpdate();
    bool IsLeftBehind() const;

    static inline int PseudoObstacleLayerNumber = -1;

    int pullForce = 300000;
    int engineTorque = 10000;
    int rotateForce = 10000;
    int steerMaxAngle = 60;
    int line = 1;
    std::shared_ptr<RoadMapPoint> fromPoint;
    std::shared_ptr<RoadMapPoint> toPoint;
    Engine::Ref<RoadMap> m_Map;
    Engine::Vec3 target;
    Engine::Vec3 startLine;
    Engine::Vec3 initPoint;
    Engine::Ref<Game::Vehicle::DrivableVehicle> drivableVehicle;
    Engine::Ref<Game::Vehicle::DrivableVehicle> lastVehicle;
    std::vector<Engine::Ref<Engine::Wheel>> wheels;
    /// The cars in the look-ahead box, each with the time until which its contact lasts.
    std::vector<std::pair<Engine::Ref<Game::Vehicle::DrivableVehicle>, float>> heldCars;
    Engine::Ref<Game::Vehicle::DrivableVehicle> givingWayTo;
    /// The car that gives way to this one: standing, it lets that car back out of its way before it sets off.
    Engine::Ref<Game::Vehicle::DrivableVehicle> givenWayBy;
    /// Where the car that it gives way to stood as it began to.
    Engine::Vec3 otherStoodAt;
    /// The car that it last went on in front of, as it could not back out of its way.
    Engine::Ref<Game::Vehicle::DrivableVehicle> couldNotBackFrom;
    /// Where it stood when something close behind it last kept it from backing out of the way; it goes with
    /// `couldNotBackFrom`.
    std::optional<Engine::Pose> heldBackAt;
    float stuckBacking = 0;  ///< Seconds.
    Engine::Ref<Game::Vehicle::SteeringWheels> steeringWheels;
    Engine::Ref<Engine::BoxCollider> trigger;
    Engine::Ref<Engine::SceneObject> pseudoObsacleObject;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    /// Metres across its look-ahead box as it was made; under a wider car the box is as wide as the car.
    float lookoutWidth = 0;
    float cruiseVel = 20;  ///< km/h.
    float speed = 0;       ///< m/s.
    float brakeTorque = 50;
    float stayTimeout = 0;
    float klaxonTimeout = 0;
    float initTime = 0;
    float accelerationImitation = 1;
    float steer = 0;
    float onBrakeForceMultiplier = 3;
    bool roadBlocked = false;
    bool calculateStartSpeed = false;
};

}  // namespace Game::Traffic
