#pragma once

namespace Content {

struct CityStage;

/// The vehicles that stand about the city for the taking, and the garage spot.
void AddVehicles(CityStage& stage);

}  // namespace Content
