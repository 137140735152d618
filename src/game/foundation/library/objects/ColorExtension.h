/*
 * Rebuilds colours with another alpha or other channels, and passes red, green and blue through a
 * vector.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

/// Conversions between colours and plain numbers.
class ColorExtension {
public:
    static Engine::Color setAlpha(Engine::Color color, float alpha) { return color.WithAlpha(alpha); }
    static Engine::Color converFloatToColorA(float alpha) { return {0, 0, 0, alpha}; }
    static Engine::Vec3 convertColortoVector3(Engine::Color color) { return {color.r, color.g, color.b}; }
    // Only the alpha of color survives, so this can restore what convertColortoVector3 leaves out.
    static Engine::Color coppyFromVector3(Engine::Color color, Engine::Vec3 rgb) {
        return {rgb.x, rgb.y, rgb.z, color.a};
    }
};
