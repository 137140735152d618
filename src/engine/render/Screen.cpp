/*
 * Clamps the screen's size and fits the 3D picture to its shape.
 */
#include "engine/render/Screen.h"

namespace Engine {

void Screen::SetSize(int width, int height) {
    size = {std::max(width, 1), std::max(height, 1)};
}

Resolution Screen::PictureResolution() {
    if (requested.Height <= 0 || requested.Height >= size.Height) return size;
    // On a 1280 x 720 screen, a requested height of 360 gives a width of 640.
    return {std::max(size.Width * requested.Height / size.Height, 1), requested.Height};
}

}  // namespace Engine
