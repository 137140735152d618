/*
 * Maps an accessory slot to the scene object that serves as its mount on the model, the
 * counterpart of SlotRenderer::GetRenderer for meshes.
 */
#include "game/player/appearance/StuffHelper.h"

using Game::Items::SkinSlot;

Engine::Ref<Engine::SceneObject> StuffHelper::GetPlaceholder(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Hat:
            return HatPlaceholder;
        case SkinSlot::Glass:
            return GlassPlaceholder;
        case SkinSlot::Mask:
            return MaskPlaceholder;
        case SkinSlot::LeftBracelet:
            return LeftBraceletPlaceholder;
        case SkinSlot::RightBracelet:
            return RightBraceletPlaceholder;
        case SkinSlot::LeftHuckle:
            return LeftHucklePlaceholder;
        case SkinSlot::RightHuckle:
            return RightHucklePlaceholder;
        case SkinSlot::LeftPalm:
            return LeftPalmPlaceholder;
        case SkinSlot::RightPalm:
            return RightPalmPlaceholder;
        case SkinSlot::LeftToe:
            return LeftToePlaceholder;
        case SkinSlot::RightToe:
            return RightToePlaceholder;
        // Mesh slots such as Body land here. A slot has a mount or a renderer but not both, so an
        // empty result does not mean that the slot is invalid.
        default:
            return nullptr;
    }
}
