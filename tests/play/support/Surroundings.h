#pragma once

#include "engine/math/Vec3.h"

// A test that needs a quiet street, a car of its own or no traffic sets that up itself with these, so that it does not
// hang on how the city happens to draw its traffic and parked vehicles. The places themselves are named in
// content/city/Places.h.
namespace Testing {

/// Takes the parked vehicles within `radius` metres of the point away for good, leaving alone whatever the hero has
/// driven.
void ClearParkingAround(Engine::Vec3 centre, float radius);

/// Sends the traffic's cars within `radius` metres of the point back to the pool; others may come by later.
void ClearTrafficCarsAround(Engine::Vec3 centre, float radius);

/// No more cars or people of the traffic are sent out, and those about go back to the pool. The police still come by
/// the stars.
void StopTraffic();

}  // namespace Testing
