#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Marks the object under which a character's weapons are kept.
class WeaponInventory : public Engine::Component {};

}  // namespace Kr::Scripts
