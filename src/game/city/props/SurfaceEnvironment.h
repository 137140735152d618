#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Says what a surface is made of, for impact effects.
class SurfaceEnvironment : public Engine::Component {
public:
    std::string tagEnvironment;
};

}  // namespace Kr::Scripts
