/*
 * Stores pictures as rows of four-byte pixels and converts to and from float colours at each
 * access. At and Set check the bounds, and Blend and Shrunk work through them, so coordinates
 * outside the picture do no harm there.
 */
#include "engine/render/Bitmap.h"

#include <stb_image_write.h>

namespace Engine {

Pixel Pixel::From(Color color) {
    const auto toByte = [](float value) {
        // Rounds to the nearest step, so 0.5 gives 127.5 + 0.5 = 128. NaN fails the comparison and
        // becomes 0.
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(std::max(columns, 0)),
      height(std::max(rows, 0)),
      pixels(static_cast<std::size_t>(width) * height, Pixel::From(fill)) {}

Color Bitmap::At(int x, int y) const {
    return Holds(x, y) ? pixels[y * width + x].ToColor() : Color::Clear;
}

void Bitmap::Set(int x, int y, Color color) {
    if (Holds(x, y)) pixels[y * width + x] = Pixel::From(color);
}

void Bitmap::Blend(int x, int y, Color color) {
    // Leaving here also keeps opacity above 0 for the division below. Half over half gives opacity
    // 0.75 and a weight of 0.5 / 0.75, two thirds, for the new colour.
    if (color.a <= 0) return;
    const Color under = At(x, y);
    const float opacity = color.a + under.a * (1 - color.a);
    Set(x, y, Color::Lerp(under, color, color.a / opacity).WithAlpha(opacity));
}

Bitmap Bitmap::Shrunk(int factor) const {
    // Leftover columns and rows are dropped: 5 columns by a factor of 2 make 2.
    Bitmap small(width / factor, height / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Color sum = Color::Clear;
            for (int i = 0; i < factor * factor; ++i) {
                const Color sample = At(x * factor + i % factor, y * factor + i / factor);
                sum = sum + sample.Shaded(sample.a);
            }
            if (sum.a > 0) small.Set(x, y, sum.Shaded(1 / sum.a).WithAlpha(sum.a / (factor * factor)));
        }
    }
    return small;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IsEmpty()) return false;
    // PNG starts with the top row and this picture with the bottom one. The switch is global to
    // stb and stays on.
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(file.c_str(), width, height, sizeof(Pixel), pixels.data(), 0) != 0;
}

}  // namespace Engine
