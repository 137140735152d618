/*
 * Looks up the image on first use, keeps it, and swaps its sprite by index.
 */
#include "game/foundation/library/ImageSpritePicker.h"

#include "engine/core/Containers.h"
#include "engine/ui/Image.h"

namespace OmbrixEngine::Core {

using namespace Engine;

Ref<Gui::Image> ImageSpritePicker::Image() {
    if (!cacheImage) cacheImage = GetComponent<Gui::Image>();
    return cacheImage;
}

void ImageSpritePicker::setFrameIndex(int index) {
    // An index out of range leaves the current picture. The resize comes after the swap so that it
    // measures the new sprite.
    if (index >= 0 && index < SizeOf(frames)) Image()->Sprite = frames[index];
    if (isPixelPerfect) Image()->SetNativeSize();
}

}  // namespace OmbrixEngine::Core
