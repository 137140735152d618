#pragma once

#include "engine/physics/Joint.h"

namespace Engine {

/// A joint that turns about its axis only: a turret, a knee.
class HingeJoint : public Joint {
public:
    bool UseLimits = false;
    AngleRange Limits;

    Freedom AllowedTurns() const override { return {UseLimits ? std::optional(Limits) : std::nullopt}; }
};

}  // namespace Engine
