#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/ui/styling/RelatedEntity.h"

namespace Velmo::CustomizableUI {

class PaletteColor;

struct RelatedColor : RelatedEntity {
    Engine::Ref<PaletteColor> paletteColor;

    Engine::Color Color() const;
};

/// A colour for each kind of element; kinds that it leaves out come from its ancestor.
class ColorsPack : public Engine::Asset {
public:
    Engine::Ref<ColorsPack> ancestor;
    std::vector<RelatedColor> colors;

    std::vector<RelatedColor> Colors() const;
};

}  // namespace Velmo::CustomizableUI
