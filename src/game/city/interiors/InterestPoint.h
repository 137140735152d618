#pragma once

#include "engine/math/Vec3.h"

namespace Game::Locations {

/// A spot that guests walk through or linger at.
struct InterestPoint {
    enum class InterestType { MovePoint = -1, WatchingPoint = 0 };

    Engine::Vec3 GlobalPosition;
    InterestType TypeOfPoint = InterestType::WatchingPoint;
};

}  // namespace Game::Locations
