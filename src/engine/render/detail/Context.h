#pragma once

#include <string>

#include "engine/render/Graphics.h"

namespace Engine::Detail {

/// The OpenGL ES context, with the window that it draws into if there is one.
class Context {
public:
    static void Open(Output output, const std::string& windowTitle);
    static void Close();
    static Output CurrentOutput();
    /// Objects of the device must not be touched after it has closed.
    static bool IsOpen() { return CurrentOutput() != Output::None; }
    /// Whether the processor does the drawing.
    static bool IsSoftware();

    /// Reports the window's size to `Screen` and passes the application's wishes on to the window.
    static void TendWindow();
    /// Shows the window's picture; without a window, waits until drawing is done.
    static void Present();

    static void CountDraw(int vertexCount);
};

}  // namespace Engine::Detail
