#pragma once

#include "engine/core/Component.h"

namespace Content::Vehicles {

/// Turns the travel of a mech's clips into the speed of its body, so that walls stop it.
class MechStride : public Engine::Component {
public:
    void WhenRootMotion() override;
};

}  // namespace Content::Vehicles
