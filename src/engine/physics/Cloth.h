#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Marks a garment whose motion can be switched through the enabled flag. The engine does not simulate it.
class Cloth : public Component {};

}  // namespace Engine
