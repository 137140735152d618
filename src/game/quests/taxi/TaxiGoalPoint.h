#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// The trigger where a fare wants to go.
class TaxiGoalPoint : public Engine::Component {};

}  // namespace Kr::Scripts
