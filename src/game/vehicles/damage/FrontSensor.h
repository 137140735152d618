#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// The trigger at a car's nose.
class FrontSensor : public Engine::Component {};

}  // namespace Kr::Scripts
