#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/rigs/VehicleList.h"

// A test that needs a quiet street, a car of its own or no traffic sets that up itself with these, so that it does not
// hang on how the city happens to draw its traffic and parked vehicles. The places that the tests go to are named in
// Spots.h.
namespace Testing {

/// Takes the parked vehicles within `radius` metres of the point away for good, leaving alone the one that the hero
/// sits in.
void ClearParkingAround(Engine::Vec3 centre, float radius);

/// Sends the traffic's cars within `radius` metres of the point back to the pool, but for the one that the hero sits
/// in; others may come by later.
void ClearTrafficCarsAround(Engine::Vec3 centre, float radius);

/// Sends the crowd's walkers within `radius` metres of the point back to the pool, officers on the beat among them.
/// The crowd fills up again where nobody sees them appear, so a test clears just before what they must keep out of.
void ClearWalkersAround(Engine::Vec3 centre, float radius);

/// On the road where cars park, beside the point at the kerb of the nearest road, facing along it the way that the
/// traffic drives in the lane beside that kerb, as a parked car does.
Engine::Pose KerbBeside(Engine::Vec3 near);

/// A car of the model, fresh from the pool, standing at the kerb of the road nearest to the point and facing along it
/// as the traffic beside it drives.
Engine::Ref<Game::Vehicle::DrivableVehicle> ParkAtKerb(
    Engine::Vec3 near, Game::Vehicle::VehicleList model = Game::Vehicle::VehicleList::Sedan);

/// The traffic sends out no more cars or people, and those that it sent go back to the pool, as does any driver
/// thrown from his seat alive. The walkers whom the crowd keeps on the pavements about the camera
/// (`HumanDensityManager`) walk on, and the police still come by the stars.
void StopTraffic();

}  // namespace Testing
