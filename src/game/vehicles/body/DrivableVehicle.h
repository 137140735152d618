/*
 * Declares the part of a vehicle that stays while its controller, rig, autopilot and driver come
 * and go. Public fields hold the template's tuning and references, and the virtual methods give
 * defaults that particular kinds of vehicle replace. Accessors such as SetController merely store
 * a reference; DeInit is where the borrowed controller and autopilot are given back. Parts found
 * on demand live in protected members, so derived classes should call the getter before they use
 * the member behind it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"
#include "engine/render/PropertyBlock.h"
#include "game/foundation/pool/IInitable.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/player/abilities/IDraggable.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/body/VehicleDoor.h"
#include "game/vehicles/body/VehicleState.h"

namespace Culvane {
class Optimizer;
}  // namespace Culvane

namespace Game::Character {
class WaterSensor;
}  // namespace Game::Character

namespace Game::Character::CharacterController {
class HitEntity;
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {
class DriverStatus;
}  // namespace Game::Enemy

namespace Game::Items {
class GameItemVehicle;
}  // namespace Game::Items

namespace Kr::Scripts {
class WarpKinexEventDefinition;
}  // namespace Kr::Scripts

namespace Motion {
class EventDefinition;
}  // namespace Motion

namespace Game::Vehicle {

class Autopilot;
class DummyDriver;
class VehicleController;
class VehicleSound;
class VehicleSource;
class VehicleSpecific;
class VehicleStatus;

/// The lasting part of a vehicle, which borrows a controller, a detailed rig and a driver from the pool as needed.
class DrivableVehicle : public Engine::Component,
                        public Game::GlobalComponent::IInitable,
                        public Code::Game::Character::CharacterController::Abilities::IDraggable {
public:
    /// Named places on the template.
    struct VehiclePointsContainer {
    public:
        // Points per seat, used to turn the length of EnterFromPositions into a number of seats.
        static constexpr int CountPointInSlot = 2;

        Engine::Ref<Engine::SceneObject> cameraPoint;
        Engine::Ref<Engine::SceneObject> pointForcePull;
        Engine::Ref<Engine::SceneObject> CenterOfMass;
        Engine::Ref<Engine::SceneObject> DriverPosition;
        Engine::Ref<Engine::SceneObject> PassengerPosition;
        Engine::Ref<Engine::SceneObject> DriverSitIdlePosition;
        Engine::Ref<Engine::SceneObject> TrafficDriverPosition;
        std::vector<Engine::Ref<Engine::SceneObject>>
            EnterFromPositions;  ///< Two for each seat: 0 is the left door, 1 the exit, 2 the right door.
        Engine::Ref<Engine::SceneObject> interactionPoint;
        Engine::Ref<Engine::SceneObject> JumpOutPosition;

        // Integer division drops an odd point at the end: 4 positions give 2 seats, and so do 5.
        int CountSlot() const { return static_cast<int>(EnterFromPositions.size()) / CountPointInSlot; }
    };

    // One twelfth, rounded: a box's inertia about an axis is its mass / 12 times the sum of the
    // squares of the two other sides.
    static constexpr float MagicConstant = 0.083f;  ///< Inertia factor of a box.
    // StopVehicle puts this on each wheel it finds, unless the waypoint traffic runs the car.
    static constexpr float BrakeTorqueOnStart = 100;
    static constexpr float AverageHumanHeight = 2;
    static constexpr float AverageHumanRadius = 0.2f;
    static constexpr float MaxSpeedToEnter = 20;
    static constexpr float relativeSpeedForStrongHit = 30;
    static constexpr float relativeSpeedForHitSmallDynamic = 7;
    static constexpr float relativeSpeedForHitBigDynamic = 2;

    float SteeringSpeed = 30;
    float leanAngleSpeed = 5000;
    float Acceleration = 1;
    float MaxSpeed = 100;  ///< km/h.
    float DamagePerSpeed = 10;
    float SpeedForImpact = 7;  ///< Slower impacts do no damage; m/s.
    bool DamagingFromCollision = true;
    // How far the surface may rise above the vehicle's origin, along its up axis, before it counts
    // as deep in water. An overturned vehicle reaches the limit sooner.
    float MaxAcceptableWaterHigh = 0.8f;  ///< Metres.
    // Upward impulse for each metre between the origin and the surface, given every step while a
    // driver drowns.
    float waterForce = 5;
    float ToSitPositionLerpTic = 0.15f;
    float ExitRightMinDistance = 0;
    float ExitLeftMinDistance = 0;
    float ExitUpMinDistance = 3;
    float delayGetOut = 0;  ///< Above 0 the door opens before the driver leaves.
    VehicleType vehicleTypeAnimation{};
    std::string humanDriverKey;  ///< Category of the figures that may drive it.

    VehiclePointsContainer VehiclePoints;
    // ChangeSubstrate swaps it with Wheels and needs both to be set.
    Engine::Ref<Engine::SceneObject> VehicleSubstrateColider;  ///< Stands in for the wheels while nobody drives.
    // May be left empty: WhenAwake then looks for a child named Wheels.
    Engine::Ref<Engine::SceneObject> Wheels;
    Engine::Ref<Engine::SceneObject> SimpleModel;
    // Required: Init throws when it is empty.
    Engine::Ref<Engine::SceneObject> VehicleControllerPrefab;
    // IsLocalVehicleSpecific tells the two cases apart by whether the object is a template.
    Engine::Ref<Game::Vehicle::VehicleSpecific> VehicleSpecificPrefab;  ///< A template, or a rig inside this vehicle.
    Engine::Ref<VehicleSound> SoundsPrefab;
    // Init looks among the children when this is empty. With none found, floating, drowning and
    // sinking are skipped.
    Engine::Ref<Game::Character::WaterSensor> WaterSensor;
    Engine::Ref<Motion::EventDefinition> openVehicleEvent;
    Engine::Ref<Kr::Scripts::WarpKinexEventDefinition> getInVehicleEvent;
    Engine::Ref<Motion::EventDefinition> getOutVehicleEvent;
    Engine::Event<> onPlayerEnterEvent;
    Engine::Event<> onPlayerForceEnterEvent;

    std::vector<Engine::Ref<Engine::Material>> defaultMaterial;
    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
    int m_ColorIndex = 0;
    bool variantColor = false;
    bool Tuning = false;

    // While this is empty, water slows the vehicle but does not lift it.
    Engine::Ref<Game::Enemy::DriverStatus> CurrentDriver;
    // The base class sets it to true every step; a kind that can leave the ground has to override
    // CheckLocationOnGround.
    bool OnGround = false;
    bool IsEnableDriving = false;
    bool IsInitilizedColor = false;

    /// Empty while nobody drives.
    Engine::Ref<VehicleController> Controller() const { return controller; }
    // Stores the reference and nothing more. A controller already held has to be given back first,
    // or DeInit will return only the new one to the pool.
    void SetController(Engine::Ref<VehicleController> value) { controller = value; }
    // The method has the same name as the class, so inside this class the type must be written
    // with its namespace, as in the return type here. DummyDriver and Optimizer are in the same
    // position.
    Engine::Ref<Game::Vehicle::VehicleSpecific> VehicleSpecific() const { return vehicleSpecific; }
    void SetVehicleSpecific(Engine::Ref<Game::Vehicle::VehicleSpecific> value) { vehicleSpecific = value; }
    Engine::Ref<Engine::SceneObject> VehiclePrefab() const { return vehiclePrefab; }
    // A prefab set here keeps RestoreAppearance from asking the pool for one.
    void SetVehiclePrefab(Engine::Ref<Engine::SceneObject> value) { vehiclePrefab = value; }
    Engine::Ref<Autopilot> AutoPilot() const { return autoPilot; }
    // DeInit gives the autopilot back to the pool only if it sits inside this vehicle; otherwise
    // it just drops the reference.
    void SetAutoPilot(Engine::Ref<Autopilot> value) { autoPilot = value; }
    Engine::Ref<Game::Vehicle::DummyDriver> DummyDriver() const { return dummyDriver; }
    VehicleState CurrentVehicleState() const { return currentVehicleState; }
    void SetCurrentVehicleState(VehicleState value) { currentVehicleState = value; }
    bool AnimateGetInOut() const { return animateGetInOut; }
    // Lasts for one use: DeInit sets it back to true.
    void SetAnimateGetInOut(bool value) { animateGetInOut = value; }
    bool DeepInWater() const { return deepInWater; }
    // The next deep-water check works the value out anew. Setting true by hand beforehand means
    // that check sees no change and sends no sinking event.
    void SetDeepInWater(bool value) { deepInWater = value; }
    bool QuestTarget() const { return questTarget; }
    void SetQuestTarget(bool value) { questTarget = value; }
    /// Nobody can enter while this is above 0.
    int BlockInteractVehicle() const { return blockInteractVehicle; }
    void SetBlockInteractVehicle(int value) { blockInteractVehicle = value; }
    /// Above 0 a car obeys input even while input is blocked.
    int AnimationVehicle() const { return animationVehicle; }
    void SetAnimationVehicle(int value) { animationVehicle = value; }
    bool RemoveOnInVisible() const { return removeOnInVisible; }
    // Looked at every 2 seconds, and it needs an optimizer to take effect. DeInit clears it, so
    // the next user of the vehicle starts without it.
    void SetRemoveOnInVisible(bool value) { removeOnInVisible = value; }
    bool AllowDummyDriver() const { return allowDummyDriver; }
    void SetAllowDummyDriver(bool value) { allowDummyDriver = value; }
    bool IsTransformer() const { return isTransformer; }

    // True for the vehicle spawned for the player, whether or not he is in it.
    bool IsPlayerVehicle() const;
    bool DriverIsVulnerable();
    bool IsLocalVehicleSpecific() const;
    // Looked up on first use and then kept, as are the status, optimizer and source below. The
    // result is empty if the vehicle has no such part.
    Engine::Ref<Engine::RigidBody> MainRigidbody();
    Engine::Ref<VehicleStatus> VehStatus();
    Engine::Ref<VehicleStatus> GetVehicleStatus() { return VehStatus(); }
    Engine::Ref<Culvane::Optimizer> Optimizer();
    Engine::Ref<VehicleSource> GetVehicleSource();
    Engine::Ref<Game::Items::GameItemVehicle> GameItem();
    float Speed();  ///< km/h, negative in reverse.
    // Kinds other than cars have to override this.
    virtual VehicleType GetVehicleType() const { return Game::Vehicle::VehicleType::Car; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool IsControlsPlayerAnimations() const { return false; }
    virtual bool HasGPS() const { return true; }

    // Prepares the vehicle for a use and can throw; pair it with DeInit, which gives back what the
    // use borrowed.
    void Init() override;
    void DeInit() override;
    // Prefers the traffic driver's own removal, then the pool, and destroys the object only as a
    // last resort.
    void DestroyVehicle();
    void Drag(const Engine::RayHit& hit, Engine::Ref<Engine::RigidBody> source) override;

    virtual bool IsAbleToEnter();
    virtual bool PointOnTheLeft(Engine::Vec3 point);
    virtual Engine::Vec3 GetExitPosition(bool toLeft);
    virtual bool IsDoorBlockedOffset(Engine::LayerMask blockedLayerMask, Engine::Ref<Engine::SceneObject> driver,
                                     Engine::Vec3& offset, bool horizontalCheckOnly = false);
    Engine::Ref<Engine::SceneObject> GetClosetPoint(
        Engine::Ref<Engine::SceneObject> target) const;  ///< The nearest passenger door, if any.
    virtual void PreloadController();
    void CancelDriving();
    void DeinitController();
    virtual void Drive(Engine::Ref<Game::Character::CharacterController::Player> driver);
    virtual void OpenVehicle() {}
    virtual void OpenVehicleDoor(VehicleDoor /*door*/, bool /*isGettingIn*/) {}
    virtual void GetInStart();
    void GetInComplete();
    virtual void GetOutStart();
    virtual void GetOut();
    virtual void OnIKHumanBone(const std::string& bone, float value);
    void ResetDriver();
    virtual void OnDriverStatusDamageEvent(float /*damage*/,
                                           Engine::Ref<Game::Character::CharacterController::HitEntity> /*owner*/) {}

    // Hands a car run by the waypoint traffic to the traffic manager, and brakes the wheels of
    // others.
    virtual void StopVehicle();
    void EnableDriving();
    void ChangeSubstrate(bool isSubstrate);
    // The list itself, not a copy, so it changes with the vehicle and must not outlive it.
    virtual const std::vector<Engine::Ref<Engine::Wheel>>& GetVehicleWheels() const { return wheelColliders; }
    // Called at the end of each step, after the water forces.
    virtual void CheckLocationOnGround() { OnGround = true; }
    virtual void ApplyStabilization(float /*force*/) {}
    virtual void SteerStabilization(float /*steer*/) {}
    virtual void ConstraintsSetup(bool /*isIn*/) {}
    // Does nothing without a body or a point. It recalculates the inertia only when the body does
    // not do so itself.
    void ApplyCenterOfMass(Engine::Ref<Engine::SceneObject> newCenterOfMass);
    // Turns the vehicle to zero rotation while measuring, then back, and stops its spin.
    void CalculateInertiaTensor();
    virtual bool AddObstacle();  ///< False when it already has one.
    // Forgets the obstacle as well as destroying it, so AddObstacle can succeed again.
    virtual void RemoveObstacle();
    void Effects(const Engine::Contact& contact, bool enter);
    virtual void OnCollisionSpecific(const Engine::Contact& /*contact*/) {}

    void InitDummyDriver();
    void AddDrivable(Engine::Ref<Engine::SceneObject> driverTemplate);
    virtual void SetDummyDriver(Engine::Ref<Game::Vehicle::DummyDriver> driver);
    virtual void DeinitFromTraffic();

    virtual void SetSimpleModelActive(bool value);
    void ShowSpecified();
    // Besides showing or hiding the wheels, it tells their visuals which vehicle they belong to.
    void ShowWheel(bool value);
    virtual void InitColor();
    virtual void ForceInitColor();
    void ChangeColor(const std::vector<Engine::Ref<Engine::Renderer>>& renderers);
    Engine::Ref<Engine::Material> GetVehicleColor();

    void WhenAwake() override;
    void EachStep() override;
    void WhenDisabled() override;
    void WhenQuitting() override;
    void WhenContactBegins(const Engine::Contact& contact) override;
    void WhenContactStays(const Engine::Contact& contact) override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

protected:
    /// Undoes what a wreck or an exit left behind, and paints the body. Every kind's Init calls it.
    void RestoreAppearance();
    // Throws with the vehicle's name, so that a faulty template can be found.
    void RequireControllerPrefab() const;

    // These layer numbers are shared by all vehicles and filled when the first one wakes; 0 means
    // not looked up yet.
    static inline int terrainLayerNumber = 0;
    static inline int chatacterLayerNumber = 0;
    static inline int staticObjectLayerNumber = 0;
    static inline int smallDynamicLayerNumber = 0;
    static inline int complexStaticObjectLayerNumber = 0;
    static inline int bigDynamicLayerNumber = 0;
    static inline int defaultLayerNumber = 0;

    Engine::Ref<VehicleController> oldController;  ///< Still letting go; not yet back in the pool.
    Engine::Ref<Game::Vehicle::DummyDriver> dummyDriver;
    // Empty until VehStatus() has been called. WhenDisabled relies on that: a vehicle whose status
    // was never found has no collider to report.
    Engine::Ref<VehicleStatus> vehStatus;
    Engine::Ref<Engine::RigidBody> mainRigidbody;
    Engine::Ref<VehicleSource> vehicleSource;
    Engine::Ref<Culvane::Optimizer> optimizer;
    Engine::Ref<Game::Items::GameItemVehicle> gameItem;
    Engine::Ref<Engine::NavObstacle> obstacle;
    // Taken from the vehicle source on waking; empty without one, and then an obstacle keeps its
    // default size.
    Engine::Ref<Engine::BoxCollider> boxSource;
    // Collected once on waking, hidden wheels included. Wheels added later are not in it.
    std::vector<Engine::Ref<Engine::Wheel>> wheelColliders;
    Engine::PropertyBlock m_PropertyBlock;
    // Ticked from EachStep; its job is to return an unseen vehicle to the pool.
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    // World height of the water's surface, not a depth. It starts far down so that a vehicle is
    // not deep before the first reading.
    float waterDepth = -1000;
    // Counts down at 2 a second to about -1, so the starting 1 reaches 0 after half a second.
    float hitTimer = 1;
    float delayStay = 0.2f;
    bool isTransformer = false;
    // Set on shutdown so that WhenDisabled leaves the traffic system alone.
    bool quitting = false;

private:
    static void LookUpLayers();
    void BindController();
    void ReleaseController(bool announce);
    void ReleaseDriver(bool announce);
    void ShowOwnerMarks(bool shown);
    void FloatInWater();
    void CheckDeepWater();
    void RemoveIfUnseen();
    void KnockOverProp(const Engine::Contact& contact);
    bool PlayImpactSound(const Engine::Contact& contact, bool enter);
    bool IsPlayersCurrentVehicle() const;
    int ChoosePaintIndex();

    // Ticked only when there is a water sensor, so deepInWater can lag the water by up to half a
    // second.
    Game::GlobalComponent::SlowUpdateProc deepWaterProc;
    // The look the template woke with, for both this and the substrate. RestoreAppearance goes
    // back to it whatever the last use left shown.
    bool wheelsShownAtFirst = true;
    bool substrateShownAtFirst = false;

    Engine::Ref<VehicleController> controller;
    Engine::Ref<Game::Vehicle::VehicleSpecific> vehicleSpecific;
    // Filled from the pool on the first Init that finds it empty, and kept through DeInit.
    Engine::Template<Engine::SceneObject> vehiclePrefab;
    Engine::Ref<Autopilot> autoPilot;
    VehicleState currentVehicleState = VehicleState::None;
    bool animateGetInOut = true;
    // A change from false to true sends the sinking event, so a vehicle that stays under reports
    // it once.
    bool deepInWater = false;
    bool questTarget = false;
    int blockInteractVehicle = 0;
    int animationVehicle = 0;
    bool removeOnInVisible = false;
    bool allowDummyDriver = false;
};

}  // namespace Game::Vehicle
