/*
 * Maps a dressable slot to the matching renderer field of the model with a plain switch, changing
 * nothing.
 */
#include "game/player/appearance/SlotRenderer.h"

using Game::Items::SkinSlot;

Engine::Ref<Engine::SkinnedRenderer> SlotRenderer::GetRenderer(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Head:
            return HeadRenderer;
        case SkinSlot::Face:
            return FaceRenderer;
        case SkinSlot::Body:
            return BodyRenderer;
        case SkinSlot::Arms:
            return ArmsRenderer;
        case SkinSlot::Forearms:
            return ForearmsRenderer;
        case SkinSlot::Hands:
            return HandsRenderer;
        case SkinSlot::Thighs:
            return ThighsRenderer;
        case SkinSlot::Shins:
            return ShinsRenderer;
        case SkinSlot::Foots:
            return FootsRenderer;
        case SkinSlot::ExternalBody:
            return ExternalBodyRenderer;
        case SkinSlot::ExternalFoots:
            return ExternalFootsRenderer;
        // ExternalForearms has no renderer field and ends here, as do the accessory mounts from
        // Hat = 100 on, so callers have to test the result before they use it.
        default:
            return nullptr;
    }
}
