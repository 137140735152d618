#pragma once

#include "engine/ui/Graphic.h"

namespace Engine::Gui {

/// Draws part of a texture, such as the picture of a camera.
class TextureImage : public Graphic {
public:
    Ref<Engine::Texture> Texture;
    Rect Uv{0, 0, 1, 1};

    void Build(Shape& shape) const override;
};

}  // namespace Engine::Gui
