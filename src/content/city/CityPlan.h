#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Quat.h"

/// The road plan of Tallgate. Scenery, colliders, both traffic graphs, the navigation mesh and the map are all made
/// from it, so they cannot disagree.
///
/// The city spans 0 to 1000 in x (east) and z (north), with the sea along its south side. Roads lie on a grid; the
/// cell (column, row) is the land north-east of the junction (column, row). A `Rect` here holds x and z.
namespace Content::CityPlan {

using Engine::Pose;
using Engine::Rect;
using Engine::Vec3;

// All in metres.
constexpr float Size = 1000;
constexpr float Pitch = 80;  ///< From one road to the next.
constexpr float RoadWidth = 12;
constexpr float LaneOffset = 2.5f;  ///< From the centre line to the middle of a lane; traffic keeps right.
constexpr float ParkingOffset = 5;  ///< From the centre line to the middle of a parked car.
constexpr float PavementWidth = 5;
constexpr float KerbHeight = 0.12f;  ///< The height of all land; roads are at 0.
constexpr float QuayZ = 100;         ///< Where the land ends and the sea begins.
constexpr float SeaLevel = -1;
constexpr float SeaBed = -7;
constexpr int Columns = 11;
constexpr int Rows = 10;

constexpr float RoadX(int column) {
    return 60 + Pitch * static_cast<float>(column);
}
constexpr float RoadZ(int row) {
    return 140 + Pitch * static_cast<float>(row);
}

enum class District { Downtown, Streets, Suburb, Square, Park, Yard, Airfield, Promenade, Outskirts };
enum class Side { North, East, South, West };

/// Land with a kerb around it: one cell, several joined, or a strip along the city's edge.
struct Block {
    Rect Outline;
    District Kind;

    /// The land inside the pavement.
    Rect Inner() const;
    /// The strips along the edge have a road on one side only.
    bool IsEdge() const { return Kind == District::Promenade || Kind == District::Outskirts; }
};

struct Junction {
    Vec3 Position;
    std::vector<int> Neighbours;  ///< Indices of the junctions that a road leads to.
    bool HasLights = false;
};

/// A stretch between two neighbouring junctions, by their indices.
struct Road {
    int From;
    int To;
};

const std::vector<Block>& Blocks();
const Block& BlockAt(int column, int row);
const std::vector<Junction>& Junctions();
const std::vector<Road>& Roads();

/// The unit vector that points out of a block on that side.
Vec3 Outward(Side side);
/// A place on a cell's edge, facing the road: `along` metres to the right of that side's middle and `inset` metres in
/// from the kerb. Pedestrians walk 1.3 and 2.7 m in; house fronts stand 5 m in.
Pose PavementSpot(int column, int row, Side side, float along = 0, float inset = 4);
/// A place on the road beside that kerb, facing with the traffic.
Pose ParkingSpot(int column, int row, Side side, float along = 0);
/// The middle of a cell, on the ground.
Vec3 CellCentre(int column, int row);

constexpr Rect Inset(const Rect& rect, float by) {
    return {rect.x + by, rect.y + by, rect.Width - 2 * by, rect.Height - 2 * by};
}
constexpr Vec3 OnLand(Engine::Vec2 point) {
    return {point.x, KerbHeight, point.y};
}

}  // namespace Content::CityPlan
