/*
 * Turns a grid of letters into the city's blocks, junctions and roads, and works out places along
 * their edges. Blocks come from the cells, with neighbouring park, yard or airfield cells merged;
 * roads come from the lines between cells, less those inside a merged block. Both are built on
 * first use and then kept unchanged, so other code can hold references and indices into them. The
 * functions for spots and centres need only the grid's measures.
 */
#include "content/city/CityPlan.h"

#include <stdexcept>

namespace Content::CityPlan {

using namespace Engine;

namespace {

// North is up. D downtown, s streets, h houses, Q square. Neighbouring cells of the park (P), the yard (Y) and the
// airfield (A) join into one block.
constexpr const char* Cells[Rows] = {
    "hhhhhssAAAA",  // 9
    "hhhhsssAAAA",  // 8
    "hhsssssssss",  // 7
    "hPPsDDDDssQ",  // 6
    "hPPsDDDDsss",  // 5
    "ssssDDQDsss",  // 4
    "sssssDDDsss",  // 3
    "sQsssssssYY",  // 2
    "sssssssssYY",  // 1
    "hsssssQssss",  // 0
};

constexpr float HalfRoad = RoadWidth / 2;

// Rows count from the south but the strings start in the north, so row 0 reads Cells[9]. Beyond
// the grid the answer is a space, which joins with nothing: that stops the scans in BlockFrom and
// keeps the roads round the outside.
char CellAt(int column, int row) {
    return column < 0 || row < 0 || column >= Columns || row >= Rows ? ' ' : Cells[Rows - 1 - row][column];
}

District DistrictOf(char cell) {
    switch (cell) {
        case 'D':
            return District::Downtown;
        case 'h':
            return District::Suburb;
        case 'Q':
            return District::Square;
        case 'P':
            return District::Park;
        case 'Y':
            return District::Yard;
        case 'A':
            return District::Airfield;
        default:
            return District::Streets;
    }
}

bool AreJoined(char one, char other) {
    return one == other && (one == 'P' || one == 'Y' || one == 'A');
}

// Needs the south-west cell of a rectangular group, since it measures only along the bottom row
// and the left column. The airfield starts at (7, 8) and reaches right = 11 and top = 10; less
// half a road on each side, that is 308 by 148 m.
Block BlockFrom(int column, int row) {
    const char cell = CellAt(column, row);
    int right = column + 1;
    int top = row + 1;
    while (AreJoined(cell, CellAt(right, row))) ++right;
    while (AreJoined(cell, CellAt(column, top))) ++top;
    return {Inset(Rect::FromCorners({RoadX(column), RoadZ(row)}, {RoadX(right), RoadZ(top)}), HalfRoad),
            DistrictOf(cell)};
}

std::vector<Block> LayOutBlocks() {
    std::vector<Block> blocks;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const char cell = CellAt(column, row);
            // A cell joined to its west or south neighbour is already part of the block that
            // starts there.
            if (AreJoined(cell, CellAt(column - 1, row)) || AreJoined(cell, CellAt(column, row - 1))) continue;
            blocks.push_back(BlockFrom(column, row));
        }
    }
    // The negative inset grows the rectangle to the outer kerb of the ring road: 54 to 946 in x,
    // 134 to 946 in z. The side strips below run only between those two z values, so no strips
    // overlap.
    const Rect ring = Inset(Rect::FromCorners({RoadX(0), RoadZ(0)}, {RoadX(Columns), RoadZ(Rows)}), -HalfRoad);
    blocks.push_back({Rect::FromCorners({0, QuayZ}, {Size, ring.y}), District::Promenade});
    blocks.push_back({Rect::FromCorners({0, ring.Max().y}, {Size, Size}), District::Outskirts});
    blocks.push_back({Rect::FromCorners({0, ring.y}, {ring.x, ring.Max().y}), District::Outskirts});
    blocks.push_back({Rect::FromCorners({ring.Max().x, ring.y}, {Size, ring.Max().y}), District::Outskirts});
    return blocks;
}

struct Network {
    std::vector<Junction> Junctions;
    std::vector<Road> Roads;

    Network() {
        for (int row = 0; row <= Rows; ++row) {
            for (int column = 0; column <= Columns; ++column) {
                const char cell = CellAt(column, row);
                // Each cell adds the road on its south edge, then the one on its west edge. Both
                // loops go one past the last cell to close the north and east sides.
                if (column < Columns && !AreJoined(cell, CellAt(column, row - 1)))
                    Connect(column, row, column + 1, row);
                if (row < Rows && !AreJoined(cell, CellAt(column - 1, row))) Connect(column, row, column, row + 1);
            }
        }
        // Must follow the loops, when the neighbour lists are complete. A corner of the ring road
        // has two neighbours and so no lights.
        for (Junction& junction : Junctions) junction.HasLights = junction.Neighbours.size() >= 3;
    }

    int JunctionAt(int column, int row) {
        const Vec3 position{RoadX(column), 0, RoadZ(row)};
        // Exact comparison of floats works because equal grid indices give identical coordinates.
        auto found = std::ranges::find(Junctions, position, &Junction::Position);
        if (found == Junctions.end()) found = Junctions.insert(found, {position});
        return static_cast<int>(found - Junctions.begin());
    }

    void Connect(int fromColumn, int fromRow, int toColumn, int toRow) {
        const Road road{JunctionAt(fromColumn, fromRow), JunctionAt(toColumn, toRow)};
        Roads.push_back(road);
        Junctions[road.From].Neighbours.push_back(road.To);
        Junctions[road.To].Neighbours.push_back(road.From);
    }
};

const Network& TheNetwork() {
    static const Network network;
    return network;
}

}  // namespace

Rect Block::Inner() const {
    return Inset(Outline, PavementWidth);
}

const std::vector<Block>& Blocks() {
    static const std::vector<Block> blocks = LayOutBlocks();
    return blocks;
}

const Block& BlockAt(int column, int row) {
    for (const Block& block : Blocks()) {
        if (block.Outline.Contains(CellCentre(column, row).XZ())) return block;
    }
    throw std::out_of_range("No such cell in the city");
}

const std::vector<Junction>& Junctions() {
    return TheNetwork().Junctions;
}

const std::vector<Road>& Roads() {
    return TheNetwork().Roads;
}

Vec3 Outward(Side side) {
    constexpr Vec3 Directions[] = {Vec3::Forward, Vec3::Right, Vec3::Back, Vec3::Left};
    return Directions[static_cast<int>(side)];
}

Vec3 CellCentre(int column, int row) {
    return OnLand({RoadX(column) + Pitch / 2, RoadZ(row) + Pitch / 2});
}

Pose PavementSpot(int column, int row, Side side, float along, float inset) {
    const Vec3 out = Outward(side);
    const Vec3 right = Vec3::Cross(Vec3::Up, out);
    return {CellCentre(column, row) + out * (Pitch / 2 - HalfRoad - inset) + right * along, Quat::LookRotation(out)};
}

Pose ParkingSpot(int column, int row, Side side, float along) {
    // The inset comes to 5 - 6 = -1, which is 1 m out from the kerb.
    const Pose spot = PavementSpot(column, row, side, along, ParkingOffset - HalfRoad);
    return {spot.Position.Flat(), spot.Rotation * Quat::FromYaw(90)};
}

}  // namespace Content::CityPlan
