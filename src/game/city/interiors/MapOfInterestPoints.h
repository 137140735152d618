#pragma once

#include <optional>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Containers.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/city/interiors/InterestPoint.h"

namespace Game::Locations {

class InterestPointBackup;

/// The spots of an interior and the ways between them.
class MapOfInterestPoints : public Engine::Asset {
public:
    std::vector<InterestPoint> points;
    Engine::OrderedMap<int, std::vector<int>> connection;  ///< By index of the points.

    std::optional<InterestPoint> FindClosestPoint(Engine::Vec3 position) const;
    void Clear();
    void Serialize(const std::vector<Engine::Ref<InterestPointBackup>>& authored);

    std::optional<InterestPoint> RandomConnectedPoint(const InterestPoint& from) const;
};

}  // namespace Game::Locations
