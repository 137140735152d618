#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Color.h"

namespace Velmo::CustomizableUI {

/// One named colour of the interface's palette.
class PaletteColor : public Engine::Asset {
public:
    Engine::Color color;

    Engine::Color Color() const { return color; }
    operator Engine::Color() const { return color; }
};

}  // namespace Velmo::CustomizableUI
