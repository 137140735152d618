#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

/// A colour in four bytes.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

/// A picture in memory. Row 0 is the bottom one.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear);

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }

    /// Clear outside the picture.
    Color At(int x, int y) const;
    /// Does nothing outside the picture.
    void Set(int x, int y, Color color);
    /// Paints over the pixel by the colour's opacity.
    void Blend(int x, int y, Color color);
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }

    /// Each square of `factor` pixels a side becomes one; clear pixels lend it no colour.
    Bitmap Shrunk(int factor) const;
    /// False when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

private:
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Engine
