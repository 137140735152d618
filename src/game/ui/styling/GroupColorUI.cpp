/*
 * Applies one colour to a group of graphics, and applies it again whenever the component is
 * enabled.
 */
#include "game/ui/styling/GroupColorUI.h"

#include "engine/ui/Graphic.h"

using namespace Engine;

void GroupColorUI::SetColor(Engine::Color value) {
    color = value;
    for (const auto& graphic : graphics) graphic->Tint = mul ? OwnColorOf(graphic) * color : color;
}

void GroupColorUI::WhenEnabled() {
    SetColor(color);
}

Color GroupColorUI::OwnColorOf(Ref<Gui::Graphic> graphic) {
    for (const auto& entry : cacheColor) {
        if (entry.key == graphic) return entry.color;
    }
    // Multiplying starts from this stored tint, so 0.8 by 0.5 gives 0.4 each time, not 0.2 on the
    // second call.
    cacheColor.push_back({graphic, graphic->Tint});
    return graphic->Tint;
}
