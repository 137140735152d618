/*
 * Holds a colour and its arithmetic, usable in constant expressions. The operators work on all
 * four channels, opacity included, and clamp nothing, so results may leave the range from 0 to 1.
 * The named colours are defined below the struct, because its type is incomplete inside its own
 * body.
 */
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace Engine {

/// A colour with opacity, each from 0 to 1 (a tint may go above). `==` allows for rounding.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow, Cyan, Magenta;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 1, 128 / 255 (about 0.502) and 0. Bits above the lowest 24 are ignored.
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker or lighter, with the same opacity.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Scales the opacity too, unlike Shaded().
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color& c) const {
        const Color d = *this - c;
        // Compares the squared distance, so colours less than 0.00001 apart are equal, far below
        // one step of 1 / 255.
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }

    // A `t` below 0 gives `from`, and one above 1 gives `to`.
    static constexpr Color Lerp(Color from, Color to, float t) { return from + (to - from) * Math::Clamp01(t); }
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

}  // namespace Engine
