#pragma once

namespace Content {

/// The city with its pedestrians and police on the road graph rather than on the waypoints.
inline constexpr const char* PavementWalkersScene = "PavementWalkers";
/// The city whose cars are the waypoint traffic's own rather than the road graph's.
inline constexpr const char* WaypointCarsScene = "WaypointCars";

/// Registers the two scenes above.
void InstallTrafficScenes();

}  // namespace Content
