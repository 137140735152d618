/*
 * Turns the authored spots of an interior into a graph and answers which point is nearest and
 * where one may go from a given point. Serialize fills points and connection together, and
 * connection refers to points by index, so the two must change as one.
 */
#include "game/city/interiors/MapOfInterestPoints.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/city/interiors/InterestPointBackup.h"

namespace Game::Locations {

using namespace Engine;

std::optional<InterestPoint> MapOfInterestPoints::FindClosestPoint(Vec3 position) const {
    if (points.empty()) return std::nullopt;
    return std::ranges::min(points, {},
                            [&](const InterestPoint& point) { return (point.GlobalPosition - position).SqrLength(); });
}

std::optional<InterestPoint> MapOfInterestPoints::RandomConnectedPoint(const InterestPoint& from) const {
    // Points are matched by exact position. One that is not found gives the index past the end,
    // which Serialize does not use as a key.
    const auto found = std::ranges::find(points, from.GlobalPosition, &InterestPoint::GlobalPosition);
    const auto* connected = Lookup(connection, static_cast<int>(found - points.begin()));
    if (!connected || connected->empty()) return std::nullopt;
    const int index = Random::Pick(*connected);
    if (index < 0) return std::nullopt;
    return points.at(index);
}

void MapOfInterestPoints::Clear() {
    points.clear();
    connection.clear();
}

void MapOfInterestPoints::Serialize(const std::vector<Ref<InterestPointBackup>>& authored) {
    Clear();
    for (const auto& spot : authored) {
        for (const auto& other : spot->connections) {
            const int index = IndexOf(authored, other);
            if (index < 0) Log::Error("Error");
            // The spot is pushed after its links, so the size is its index to be: 2 while the
            // third spot is read.
            connection[SizeOf(points)].push_back(index);
        }
        points.push_back({spot->Object().Position(), static_cast<InterestPoint::InterestType>(spot->Interest)});
    }
}

}  // namespace Game::Locations
