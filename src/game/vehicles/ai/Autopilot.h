#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/vehicles/damage/CollisionTrigger.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Markers {
class Marker;
}  // namespace Markers

namespace Game::Vehicle {

class DrivableVehicle;
class DummyDriver;
class SteeringWheels;

/// A computer driver that chases the hero or tours a list of points.
class Autopilot : public Engine::Component {
public:
    enum class Tactic { Chase = 0, WaypointTour = 1 };
    using Sensor = CollisionTrigger::Sensor;

    static constexpr const char* WaterAreaName = "Water";
    static constexpr float SteerMaxAngle = 60;
    static constexpr float RotateForce = 10000;
    static constexpr float PullForce = 300000;
    static constexpr float EngineTorque = 10000;
    static constexpr float BrakeTorque = 10;
    static constexpr float OnBrakeForceMultiplier = 3;
    static constexpr float StabilizationForce = 1000000;
    static constexpr float SensorSizeVelocityFactor = 0.6f;
    static constexpr float CheckDistance = 10;                              ///< Metres.
    static constexpr float CheckChaseDistance = 2;                          ///< Metres.
    static constexpr float NavigatorToUseDistance = 30;                     ///< Metres.
    static constexpr float TargetForwardShift = 5;                          ///< Metres.
    static constexpr float SpeedLimit = 100;                                ///< km/h.
    static constexpr float SpeedAccuracy = 5;                               ///< km/h.
    static constexpr float StackVelocity = 3;                               ///< km/h.
    static constexpr float MaxTargetVelocityToDrop = 5;                     ///< km/h.
    static constexpr float MaxSensorVelocity = 50;                          ///< m/s.
    static constexpr float StackTimeToAction = 3;                           ///< Seconds.
    static constexpr float OneWayTime = 1;                                  ///< Seconds.
    static constexpr float ExitBlockedCheckFreq = 2;                        ///< Seconds.
    static constexpr std::array<float, 5> SensorsExpanders{2, 1, 1, 1, 1};  ///< By sensor.
    static constexpr std::array<float, 5> SensorsShift{0, 0, 0, 3, 3};      ///< By sensor.

    Engine::Ref<Engine::SceneObject> Triggers;
    Engine::Ref<Engine::NavAgent> NavMeshAgent;
    Engine::LayerMask DropPassengersBlockingLayer;
    float MaxDistanceToDrop = 20;  ///< Metres.
    Engine::Event<> m_OnInit;
    Engine::Event<> m_DeInit;

    std::function<void()> onReachDestination;
    bool DriverExit = false;
    bool DriverWasKilled = false;

    bool IsWorking() const { return isWorking; }
    bool IsManned() const { return !DriverExit && !DriverWasKilled; }
    /// Manned, and not sent home: its guns may fire.
    bool IsOnDuty() const { return IsManned() && !stoodDown; }
    /// Its crew stays aboard all through the chase, so that only the police's own count of the stars ends it.
    virtual bool KeepsItsCrew() const;
    /// The police want it no more: it leaves off the chase where it is, holds its fire, gives up its police car's
    /// place and goes once out of sight.
    virtual void StandDown();
    /// Its police car's place has gone: freed as its driver was killed at the wheel or as it was sent home, or taken
    /// over by him as he got out. Until then the car holds it.
    bool HasPassedOnItsPlace() const { return placePassedOn; }
    Engine::Ref<Game::Character::CharacterController::HitEntity> SeatedDriver()
        const;  ///< His hit box, if he is there.
    void SetIsWorking(bool value) { isWorking = value; }
    Engine::Ref<DrivableVehicle> Vehicle() const { return drivableVehicle; }
    Engine::Ref<Engine::RigidBody> Root() const { return rootBody; }
    virtual void InitChase(Engine::Ref<Engine::RigidBody> vehicleBody);
    void InitWaypointTour(const std::vector<Engine::Vec3>& route, Engine::Ref<Engine::RigidBody> vehicleBody);
    virtual void Init(Tactic newTactic, Engine::Ref<Engine::RigidBody> vehicleBody);
    void DeInit();
    void Clean();  ///< Pools the vehicle, its crew and this.
    void Stop(bool complete);
    /// The hero is taking the vehicle: a pilot who still drives it lets go, and goes back to the pool.
    virtual void LetHeroTakeOver();
    virtual void DropPassangers(bool autoFindExitPoint);
    virtual void DropedCopKillEvent();
    virtual void ChangeDropedCopKillEvent();
    void OnSensorStay(Engine::Ref<Engine::Collider> other, Sensor sensor);

    void WhenAwake() override;
    void EachStep() override;
    void EachFrame() override;

protected:
    /// Pools this and its vehicle a while after a car without a crew was last seen.
    void RemoveWhenUnseen();
    void RemoveWithVehicle();
    /// Goes back to the pool without its vehicle, and is shut down on the way.
    void LetGo();
    /// Stops the vehicle and sends its driver after the hero. An air crew never calms down, and falls out when dead.
    void LetDriverOut(bool autoFindExitPoint, bool isAirCrew);
    void ShowMarker(bool shown);

    virtual void ChaseFixedUpdate();
    void WaypointTourFixedUpdate();
    void ProceedSensors(float& throttle, float& steer, float shouldBeSpeed);
    void ProceedStack(float& throttle, float& steer);
    void ThrottleFixedUpdate(float throttle);
    void SteeringFixedUpdate(float steer);
    void SetDestination(Engine::Vec3 point, float timeOut);
    void InitSensors();
    void UpdateSensors();
    void KeepNavigatorPlace();
    void Drowning();
    void DropSensorsStatus();
    void SlowUpdate();

    Tactic tactic = Tactic::Chase;
    std::vector<Engine::Vec3> waypoints;
    int waypointIndex = 0;
    int waterMask = 0;
    int stackSteerSign = 0;
    Engine::Ref<Engine::RigidBody> target;
    Engine::Ref<Engine::RigidBody> rootBody;
    Engine::Ref<DrivableVehicle> drivableVehicle;
    std::vector<Engine::Ref<Engine::Wheel>> wheels;
    Engine::Ref<SteeringWheels> steeringWheels;
    Engine::Ref<Engine::AudioSource> engineAudioSource;
    Engine::Ref<Game::Character::CharacterController::HitEntity> instanceDriver;
    bool driverGone = false;  ///< The driver who got out has gone back to the pool.
    bool placePassedOn = false;
    bool stoodDown = false;
    Engine::Ref<DummyDriver> dummyDriver;
    Engine::Ref<Markers::Marker> _navigationElement;
    Engine::OrderedMap<Sensor, Engine::Ref<Engine::BoxCollider>> sensors;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    float speed = 0;       ///< m/s.
    float cruiseVel = 20;  ///< km/h.
    float stackTimer = 0;
    float exitBlockTime = 0;
    float forceGetOutTime = 0;
    float lastTimeSetDestination = 0;
    float deInitTime = 0;
    bool frontS = false;
    bool leftS = false;
    bool leftBlockS = false;
    bool rightS = false;
    bool rightBlockS = false;
    bool isStacked = false;
    bool gettingOut = false;

private:
    float SteerTowards(Engine::Vec3 direction) const;
    void Pursue(float distance, float& throttle, float& steer);
    void TryToDrop();
    void WatchDroppedDriver(bool holdsPlace);
    void CleanDriverRagdoll();

    bool isWorking = false;
};

}  // namespace Game::Vehicle
