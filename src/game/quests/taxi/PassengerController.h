/*
 * Declares a controller that is also the warp target of its own passenger: the warper asks it
 * through Interact where the body should go. Outside code reports the car's arrival and calls for
 * the exit, while the private steps run from the frame update, a routine and the warp's end event.
 */
#pragma once

#include <optional>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "engine/navigation/Navigation.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/quests/taxi/PassengerState.h"
#include "packages/traffic/Waypoint.h"
#include "packages/warp/MotionWarper.h"

namespace Game::Enemy {
class BaseNPC;
}  // namespace Game::Enemy

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Ik {
class FullBodySolver;
}  // namespace Ik

namespace Kr::Scripts {

/// The brain of a fare: walks to the taxi, rides, and walks off.
class PassengerController : public Game::Enemy::BaseControllerNPC, public Warp::IWarpTarget {
public:
    Engine::Ref<Engine::NavAgent> navMeshAgent;
    Engine::Ref<Warp::WarpAsset> getInWarpAsset;
    Engine::Ref<Warp::WarpAsset> getOutWarpAsset;
    // Set by VehicleArrived; Interact, GetOutCar and WarpEnd use it without a test, so arrival
    // must come first.
    Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle;
    std::optional<Waypoints::Waypoint> waypointStreet;  ///< Walked to after the ride.

    PassengerState currentState() const { return state; }
    bool isMoving() const { return moving; }
    Engine::Vec3 MovePoint() const { return movePoint; }

    void Init(Engine::Ref<Game::Enemy::BaseNPC> controlledNPC) override;
    void DeInit() override;
    void ApplyRootMotion() override;
    Warp::WarpResult Interact(Engine::Ref<Engine::SceneObject> instigator) override;
    void VehicleArrived(Engine::Ref<Game::Vehicle::DrivableVehicle> arrived);
    void GetOutCar();
    // Spread over several frames; DeInit stops it.
    Engine::Routine StartInCar();
    void WarpEnd();
    void LerpLookToPoint(Engine::Vec3 point);
    // Replays the arrival with the current vehicle.
    void Test() { VehicleArrived(vehicle); }

    void EachFrame() override;

private:
    void WalkToDoor();
    void WalkToPavement();
    bool SteerTowards(Engine::Vec3 goal);  ///< True on arrival.
    void SetWalking(bool walking);
    void SetBodyLive(bool live);
    void ShowVehicleRig();
    Engine::Ref<Engine::SceneObject> NearestDoor() const;
    Engine::Routine FaceDoor(float yaw);
    // The NPC's object, as opposed to Object(), which is the controller's own. Needs a controlled
    // NPC.
    Engine::SceneObject& Body() const;

    Engine::Ref<Engine::SceneObject> pointMoveTo;
    Engine::NavPath meshPath;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Warp::MotionWarper> warping;
    Engine::Ref<Ik::FullBodySolver> ik;
    PassengerState state = PassengerState::GetIn;
    // Gates both steering and root motion; SetWalking keeps it in step with the animation.
    bool moving = false;
    // The next corner or the goal, renewed by each SteerTowards.
    Engine::Vec3 movePoint;
};

}  // namespace Kr::Scripts
