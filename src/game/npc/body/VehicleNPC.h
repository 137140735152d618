/*
 * Holds the links and the state for moving a character between walking and sitting in a vehicle.
 * GetInOutVehicle is the entry point; the private routines are its steps and share _vehicleType
 * and isGetinOutState.
 */
#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/vehicles/VehicleType.h"

namespace Game::Enemy {
class BaseControllerNPC;
class HumanoidNPC;
}  // namespace Game::Enemy

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Motion {
class EventDefinition;
class MotionAnimator;
class TrajectoryGenerator;
}  // namespace Motion

namespace Kr::Scripts {

/// Plays a motion-matched character into and out of a vehicle.
class VehicleNPC : public Engine::Component {
public:
    Engine::Ref<Motion::MotionAnimator> kinexAnimator;
    Engine::Ref<Game::Enemy::BaseControllerNPC> npcController;
    Engine::Ref<Game::Enemy::HumanoidNPC> npc;
    // Switched off while the character gets in or rides, and on again by ExitAnimEnd.
    Engine::Ref<Engine::CharacterCapsule> m_characterController;
    Engine::Ref<Motion::TrajectoryGenerator> kinexTrajectoryGenerator;

    bool CollisionEnabled() const;
    void SetCollisionEnabled(bool value);

    /// With force, interactDriverCallback runs at the moment when the driver is to be dragged out.
    void GetInOutVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, bool isGettingIn, bool force, bool isLeft,
                         bool jump, bool jumpInAir, std::function<void()> interactDriverCallback);
    // Only raises isGetinOutState; PrepareToGetIn makes the other changes.
    void StartInCar(Game::Vehicle::VehicleType vehicleType, bool force, bool driverDead);
    // Ends the way in: it attaches the character to the vehicle and tells the vehicle that entry
    // is complete.
    void AlreadyInVehicle();
    // Undoes the entry settings, but only while isGetinOutState is raised.
    void ExitAnimEnd();

private:
    Engine::Routine GetInOutVehicleCorountine(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, bool isGettingIn,
                                              bool force, bool isLeft, bool jump, std::function<void()> pullDriver);
    void PrepareToGetIn(bool isLeft);
    Engine::Routine GetInCar(bool force, bool isLeft, std::function<void()> pullDriver);
    Engine::Routine GetInVehicle(bool force, bool isLeft, std::function<void()> pullDriver);
    Engine::Routine GetOut(bool jump);
    Engine::Routine OpenDoor(bool isLeft);
    Engine::Routine PullDriverOut(std::function<void()> pullDriver);
    Engine::Routine WaitForceEvent(std::function<void()> pullDriver);
    // Tells the vehicle that entry has started, then plays the sitting event at the given seat.
    Engine::Routine SitDown(Engine::Ref<Engine::SceneObject> seat);
    Engine::Routine EventEnd();
    void BeginEvent(Engine::Ref<Motion::EventDefinition> definition, Engine::Vec3 position, float yaw);
    void BeginPull();
    void SetFreeMovement(bool free);
    Engine::Ref<Engine::SceneObject> DoorPoint(bool isLeft) const;
    Engine::Ref<Engine::SceneObject> DriverSeat() const;
    std::string AnimationTag() const;

    // Set at the start of each transfer and kept afterwards, since the exit needs it too.
    Engine::Ref<Game::Vehicle::DrivableVehicle> _vehicleType;
    // True from the start of a transfer until AlreadyInVehicle or ExitAnimEnd lowers it, so it is
    // false during the ride.
    bool isGetinOutState = false;
};

}  // namespace Kr::Scripts
