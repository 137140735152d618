#pragma once

#include "engine/math/Vec2.h"

namespace Engine {

struct Resolution {
    int Width = 0;
    int Height = 0;

    bool operator==(const Resolution&) const = default;
};

/// The surface that the player sees: the window, or its stand-in when there is none. Screen points are its pixels,
/// from the bottom-left corner.
class Screen {
public:
    static int Width() { return size.Width; }
    static int Height() { return size.Height; }
    static Vec2 Size() { return {static_cast<float>(size.Width), static_cast<float>(size.Height)}; }
    static float Aspect() { return Size().x / Size().y; }
    /// The window reports its size here; without one, a test may.
    static void SetSize(int width, int height);

    /// The resolution of the display that the window is on.
    static Resolution DisplayResolution() { return display; }
    static void SetDisplayResolution(Resolution value) { display = value; }

    /// Limits the size at which the 3D picture is drawn. The window, the display and the widgets stay as they are.
    static void SetResolution(int width, int height) { requested = {width, height}; }
    /// The screen's shape at the requested height, and never larger than the screen.
    static Resolution PictureResolution();

private:
    static inline Resolution size{1280, 720};
    static inline Resolution display{1920, 1080};
    static inline Resolution requested;
};

}  // namespace Engine
