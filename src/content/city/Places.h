#pragma once

#include <string>
#include <vector>

#include "content/city/CityPlan.h"
#include "engine/math/Color.h"

/// The named places of the city, where the scenery has left room for the game.
namespace Content::Places {

using Engine::Pose;
using Engine::Vec3;

enum class Venue { Home, Metro, Club, Casino, Police, Garage };

/// A building with a sign, set back behind a forecourt, in the middle of one side of a cell.
struct Landmark {
    /// Metres from the pavement to the door.
    static constexpr float ForecourtDepth = 7;

    Venue Kind;
    std::string Name;
    int Column;
    int Row;
    CityPlan::Side Side;
    Engine::Color Accent;

    /// On the forecourt, `ahead` metres from the door and `along` metres to its right (at most 9), facing the street.
    Pose Forecourt(float ahead = 2, float along = 0) const;
    /// On the road in front.
    Pose Parking(float along = 0) const;
};

const std::vector<Landmark>& Landmarks();
/// In a fixed order; the first home is where a new game starts.
std::vector<Landmark> LandmarksOf(Venue kind);

/// The taxi stand by the first metro station: on the pavement, 10 m to the left of the station's door, facing the
/// street. Its taxi waits on the road in front.
Pose TaxiStand();

// The kerbs that the jobs take from time to time, on the road in front of a venue. The parked vehicles keep 7 m clear
// of them along the kerb (`Content::CheckRoomAtTheKerbs`).
/// Where the video rental of that venue, the club or the casino, puts its car down.
Pose RentalKerb(Venue venue);
/// Where the taxi job's taxi waits, in front of its stand.
Pose TaxiRank();
/// Where the garage's test drive brings the dealer's car.
Pose TestDriveKerb();
/// In front of the garage's door, under the test drive's ring and the first story job's beacon of 6 m.
Pose GarageKerb();

// Open ground, by its middle. The squares are 50 m across.
Vec3 CivicSquare();    ///< Downtown, with a monument 4 m across at this point.
Vec3 MarketSquare();   ///< In the south-west; the gang's corner.
Vec3 HarbourSquare();  ///< A car park behind the promenade.
Vec3 EastSquare();     ///< A car park by the airfield.
Vec3 ParkCentre();     ///< A fountain 10 m across stands here, with open lawn round it.
Vec3 YardCentre();     ///< 60 m of bare concrete between the warehouses.

/// At the west end, facing along its 280 m.
Pose RunwayStart();
Pose Helipad();
/// One of five stands for aircraft and heavy machines, 22 m apart, facing the runway.
Pose Apron(int stand);

/// The feet of the ramps that throw a car into the air, facing up them: in the middle of the two car parks, and on
/// the airfield's apron, with open ground beyond them to come down on.
const std::vector<Pose>& Ramps();
/// The tops of the ramps that lead from the promenade into the sea, facing the water.
const std::vector<Pose>& Slipways();
/// The ends of the piers, facing the sea.
const std::vector<Pose>& PierEnds();
/// The foot of the middle of a garden wall that can be vaulted, facing across it, with clear lawn on both sides.
Pose VaultWall();

/// The middle of the floor of one of five plots, 150 m square, that lie outside the west wall but inside the sector
/// grid: room for the scenes that are added to the city. 0 and 1 are for venues, 2 and 3 for arenas.
Vec3 SideLot(int index);

}  // namespace Content::Places
