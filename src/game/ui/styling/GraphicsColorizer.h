/*
 * Joins graphics to colour packs through the element type that both carry.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/ui/styling/RelatedEntity.h"

namespace Velmo::CustomizableUI {

class ColorsPack;

struct RelatedGraphic : RelatedEntity {
    Engine::Ref<Engine::Gui::Graphic> graphic;

    Engine::Ref<Engine::Gui::Graphic> Graphic() const { return graphic; }
    // Both colour methods need a graphic; test IsEmpty first.
    Engine::Color Color() const;
    void SetColor(Engine::Color value);
    bool IsEmpty() const override { return !graphic; }
};

/// Paints a widget's graphics from a pack of colours.
class GraphicsColorizer : public Engine::Component {
public:
    // May be null, in which case SetDefaultColors changes nothing.
    Engine::Ref<ColorsPack> defaultColors;
    std::vector<RelatedGraphic> graphic;

    // Changes tints at once and does not store the pack.
    void SetColors(Engine::Ref<ColorsPack> newColors);
    void SetDefaultColors();
};

}  // namespace Velmo::CustomizableUI
