#pragma once

#include <string>
#include <vector>

#include "content/people/Looks.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::Traffic {
class TrafficDriver;
}

namespace Game::Vehicle {
class Autopilot;
class DummyDriver;
}  // namespace Game::Vehicle

/// Templates of who sits in a vehicle, and of the brains that steer it.
namespace Content::Vehicles {

using Engine::Ref;
using Engine::SceneObject;

/// The `humanDriverKey` of each vehicle is one of these: the keys of the drivers in `HumanStorageCategory`.
inline constexpr const char* CitizenDriverKey = "Citizen";
inline constexpr const char* PoliceDriverKey = "Police";

/// A new template of a seated figure that turns into `character`, a humanoid with a marker, on leaving the vehicle.
/// The seat's clip is "Drive", or "Ride" for a two-wheeler.
Ref<Game::Vehicle::DummyDriver> MakeDriver(const People::Looks& looks, Ref<SceneObject> character,
                                           const std::string& seatClip = "Drive");
const std::vector<Ref<Game::Vehicle::DummyDriver>>& CitizenDrivers();
const std::vector<Ref<Game::Vehicle::DummyDriver>>& PoliceDrivers();
/// Lists both under their keys.
void StoreDrivers();

/// What can be hit of whoever sits at a wheel, above the hips on its origin.
Ref<SceneObject> DriverHitBox();

/// Keeps a citizen's car in its lane.
Ref<Game::Traffic::TrafficDriver> LaneKeeper();
/// Chases the hero, or tours a list of points.
Ref<Game::Vehicle::Autopilot> Pursuer();
/// Keeps a police helicopter over the hero and fires its guns at him.
Ref<Game::Vehicle::Autopilot> HelicopterPursuer();
/// Chases the hero in a tank, and turns its gun on him.
Ref<Game::Vehicle::Autopilot> TankPursuer();
/// Drives a rogue robot's car at the hero; where another would let its driver out, the car stands up as the robot.
Ref<Game::Vehicle::Autopilot> RobotPursuer();
/// Gives any kind of autopilot its sensors, navigator, sound and marker.
void FitAutopilot(Ref<Game::Vehicle::Autopilot> pilot);

}  // namespace Content::Vehicles
