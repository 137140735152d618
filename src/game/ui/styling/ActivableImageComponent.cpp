/*
 * Reads and writes the image's sprite directly, past the transitor, so the next SetState
 * overwrites it; the image must be set.
 */
#include "game/ui/styling/ActivableImageComponent.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Velmo::CustomizableUI {

using namespace Engine;

Ref<Engine::Sprite> ActivableImageComponent::Sprite() const {
    return Image()->Sprite;
}

void ActivableImageComponent::SetSprite(Ref<Engine::Sprite> value) {
    Image()->Sprite = value;
}

}  // namespace Velmo::CustomizableUI
