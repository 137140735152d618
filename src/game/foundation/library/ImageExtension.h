/*
 * A missing sprite with a nonzero box deactivates the image's object; SetSprite does not activate
 * it again.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

/// Fits pictures into image widgets.
class ImageExtension {
public:
    static void SetSprite(Engine::Ref<Engine::Gui::Image> image, Engine::Ref<Engine::Sprite> sprite,
                          Engine::Vec2 boxSize);
};
