#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Switches its object's shadows with the graphics level.
class ShadowControl : public Engine::Component {};

}  // namespace Kr::Scripts
