#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// There is no display, or no OpenGL ES 3. The message is one line, fit to show to the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where pictures go. The game runs the same under all three.
enum class Output {
    None,
    Offscreen,  ///< Pictures are drawn only when they are asked for.
    Window,     ///< A resizable window gets a picture every frame.
};

/// How a model is shown in a photograph. It is framed to fill the picture.
struct PhotoSetup {
    int Width = 128;
    int Height = 128;
    Vec3 ViewAngles{18, 215, 0};  ///< The camera's Euler angles; these look at the model's front and right side.
    float Margin = 0.06f;         ///< The share of the picture left free on each side.
};

/// The graphics device.
class Graphics {
public:
    /// Opens the output at the size of `Screen`, once in a process. Throws `GraphicsError`.
    static void Open(Output output, const std::string& windowTitle = {});
    static void Close();
    static Output CurrentOutput();
    static bool CanDraw() { return CurrentOutput() != Output::None; }

    /// Draws the world and the overlay as they are now, and waits until the device has finished.
    static void DrawNow();
    /// The same picture read back, `factor` times the screen's size. Empty when nothing can be drawn.
    static Bitmap Capture(int factor = 1);
    /// Writes a PNG at the end of this frame. A failure is logged, and `saved` is then not called.
    static void SaveScreenshot(std::filesystem::path file, int factor = 1, std::function<void()> saved = {});
    /// The meshes of a template or live object alone, in studio light on a clear ground.
    static Bitmap Photograph(Ref<SceneObject> model, const PhotoSetup& setup);
};

}  // namespace Engine
