#pragma once

#include "engine/physics/Joint.h"

namespace Engine {

/// A joint that turns about its axis and may also lean away from it. As it comes it suits a wheel; with limits, a hip
/// or a shoulder. Give the axis the widest of the turns.
class ConfigurableJoint : public Joint {
public:
    std::optional<AngleRange> TwistLimits;  ///< Absent for free spin.
    float SwingLimit = 0;                   ///< Degrees, at most 75.

    Freedom AllowedTurns() const override { return {TwistLimits, SwingLimit}; }
};

}  // namespace Engine
