/*
 * Appends one upright quad that spreads the chosen part of the texture over the object's
 * rectangle.
 */
#include "engine/ui/TextureImage.h"

namespace Engine::Gui {

void TextureImage::Build(Shape& shape) const {
    shape.push_back(Quad::Upright(Box()->LocalRect(), Uv, Tint, Texture));
}

}  // namespace Engine::Gui
