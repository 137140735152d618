/*
 * Puts a sprite on an image and, when given a box, scales it to fit inside with its proportions
 * kept.
 */
#include "game/foundation/library/ImageExtension.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"

using namespace Engine;

void ImageExtension::SetSprite(Ref<Gui::Image> image, Ref<Sprite> sprite, Vec2 boxSize) {
    image->Sprite = sprite;
    // A zero box means that the widget keeps its size, and that a missing sprite does not hide it.
    if (boxSize == Vec2::Zero) return;
    if (!sprite) {
        image->Object().SetActive(false);
        return;
    }
    image->SetNativeSize();
    const Vec2 native = sprite->Size();
    const float widthAtBoxHeight = std::trunc(native.x / (native.y / boxSize.y));
    const float heightAtBoxWidth = std::trunc(native.y / (native.x / boxSize.x));
    // The tighter side decides. A 200 by 100 sprite in a 50 by 50 box would be 100 wide at full
    // height, so it becomes 50 by 25.
    image->Box()->SetSizeDelta(boxSize.x < widthAtBoxHeight ? Vec2{std::trunc(boxSize.x), heightAtBoxWidth}
                                                            : Vec2{widthAtBoxHeight, std::trunc(boxSize.y)});
}
