#pragma once

#include <string>
#include <vector>

#include "engine/math/Quat.h"

namespace Content {

struct CityStage;

/// A place taken by a car, by the words that an error names it in.
struct CarSpot {
    std::string Name;
    Engine::Pose Place;
};

/// Along a kerb, the room from the middle of one car to the next that fits the longest car with a little to spare.
constexpr float KerbRoom = 7;

/// Throws, naming both, where a parked vehicle stands within `KerbRoom` of another or of a kerb that a job takes.
/// The jobs' kerbs may lie closer to each other: one job does not put its car down beside another's.
void CheckRoomAtTheKerbs(const std::vector<CarSpot>& parked, const std::vector<CarSpot>& jobs);

/// The vehicles that stand about the city for the taking, and the garage spot.
void AddVehicles(CityStage& stage);

}  // namespace Content
