/*
 * Tints graphics by matching their element type with the merged colours of a pack. One colour can
 * paint several graphics, and a graphic whose type the pack and its ancestors lack keeps its tint.
 */
#include "game/ui/styling/GraphicsColorizer.h"

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "game/ui/styling/ColorsPack.h"

namespace Velmo::CustomizableUI {

using namespace Engine;

Engine::Color RelatedGraphic::Color() const {
    return graphic->Tint;
}

void RelatedGraphic::SetColor(Engine::Color value) {
    graphic->Tint = value;
}

void GraphicsColorizer::SetColors(Ref<ColorsPack> newColors) {
    if (!newColors) return;
    for (const RelatedColor& color : newColors->Colors()) {
        for (RelatedGraphic& entry : graphic) {
            if (entry.Type() != color.Type()) continue;
            // SetColor dereferences the graphic, so an unset one is logged and skipped, and the
            // rest still get painted.
            if (entry.IsEmpty()) {
                Log::Error("Graphic is empty. ({})", Object().Name());
            } else {
                entry.SetColor(color.Color());
            }
        }
    }
}

void GraphicsColorizer::SetDefaultColors() {
    SetColors(defaultColors);
}

}  // namespace Velmo::CustomizableUI
