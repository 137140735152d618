#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Marks the panel of on-foot controls.
class PanelCharacterController : public Engine::Component {};

}  // namespace Kr::Scripts
