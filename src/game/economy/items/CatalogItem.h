#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"

namespace Game::Items {

/// One paint of a vehicle.
struct CatalogItem {
    Engine::Gradient color;  ///< The swatch.
    Engine::Ref<Engine::Material> mat;
};

}  // namespace Game::Items
