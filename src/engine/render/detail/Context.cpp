/*
 * Opens the one OpenGL ES 3 context of the process, either in an SDL window or through EGL without
 * a surface, and closes it again. The state lies in variables of this file, and `current` tells
 * the rest of the renderer whether device objects may be touched. After `Open`, `TendWindow` is to
 * be called regularly to keep window and `Screen` in step, and `Present` at the end of each
 * picture. Drawing code reports its vertices to `CountDraw`, which matters only to a software
 * rasteriser.
 */
#include "engine/render/detail/Context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/render/Screen.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"

namespace Engine::Detail {
namespace {

constexpr Resolution SmallestWindow{640, 360};

Output current = Output::None;
SDL_Window* window = nullptr;
SDL_GLContext windowContext = nullptr;
EGLDisplay offscreenDisplay = EGL_NO_DISPLAY;
bool software = false;

/// With no display SDL falls back on drivers that show nothing. They serve only who asks for them.
bool ShowsNothing(std::string_view driver) {
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Looking for a display where none can be makes the system's libraries print complaints of their own.
bool MayHaveDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"},
                               [](const char* variable) { return SDL_getenv(variable) != nullptr; });
}

void OpenWindow(const std::string& title) {
    // The order counts: the environment is checked before SDL goes looking for a display, and the
    // driver has a name only once the video subsystem has started.
    if (!MayHaveDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || ShowsNothing(SDL_GetCurrentVideoDriver())) {
        throw GraphicsError("There is no display to open a window on.");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window receives only the finished picture and the overlay. Depth is tested in the
    // framebuffers of textures, which have buffers of their own. Attributes must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                              Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window) windowContext = SDL_GL_CreateContext(window);
    // Also covers a window that failed to open, since no context is then created.
    if (!windowContext) {
        throw GraphicsError(std::string("No window with OpenGL ES 3 could be opened: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window, SmallestWindow.Width, SmallestWindow.Height);
    // Swapping waits for the display's refresh, which keeps the picture from tearing and paces the
    // caller.
    SDL_GL_SetSwapInterval(1);

    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0) {
        Screen::SetDisplayResolution({mode.w, mode.h});
    }
}

// The context gets neither surface nor config, so there is no default framebuffer to draw into.
// Pictures must go to the framebuffers of textures.
void OpenOffscreen() {
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    offscreenDisplay = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(offscreenDisplay, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        const EGLContext context = eglCreateContext(offscreenDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context && eglMakeCurrent(offscreenDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return;
    }
    throw GraphicsError("OpenGL ES 3 is not available without a window.");
}

// Needs a current context. The name can be null on failure, which counts as an empty one. Names
// that begin with llvmpipe or softpipe belong to Mesa's software rasterisers.
void LearnDeviceFacts() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    DeviceFacts& facts = Device::Facts();
    facts.GraphicsName = name ? name : "";
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.MaxTextureSize);
    software = facts.GraphicsName.starts_with("llvmpipe") || facts.GraphicsName.starts_with("softpipe");
}

}  // namespace

void Context::Open(Output output, const std::string& windowTitle) {
    // A second call changes nothing, even if it asks for another output. `Close` must come first.
    if (output == Output::None || IsOpen()) return;
    if (output == Output::Window) {
        OpenWindow(windowTitle);
    } else {
        OpenOffscreen();
    }
    // Set only after success: both functions above throw on failure, and `IsOpen` then stays
    // false.
    current = output;
    // The driver may be gone by the time that the last assets are freed.
    std::atexit([] { current = Output::None; });
    LearnDeviceFacts();
    // Gives `Screen` the window's true size before the first picture. Without a window it does
    // nothing.
    TendWindow();
}

void Context::Close() {
    if (current == Output::Window) {
        SDL_GL_DeleteContext(windowContext);
        // Emptied at once, because `TendWindow` and `Present` decide by this pointer whether there
        // is a window.
        SDL_DestroyWindow(std::exchange(window, nullptr));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    } else if (current == Output::Offscreen) {
        eglMakeCurrent(offscreenDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglTerminate(offscreenDisplay);
    }
    // Meshes and textures that are freed later see this and make no more calls to the device.
    current = Output::None;
}

Output Context::CurrentOutput() {
    return current;
}

bool Context::IsSoftware() {
    return software;
}

void Context::TendWindow() {
    if (!window) return;
    SDL_PumpEvents();
    Resolution size;
    // This size is in pixels, which on a dense display can be more than the window's size in SDL's
    // own units.
    SDL_GL_GetDrawableSize(window, &size.Width, &size.Height);
    Screen::SetSize(size.Width, size.Height);

    if (Application::TakeBackgroundRequest()) SDL_MinimizeWindow(window);
    if (Application::KeepAwake()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Context::Present() {
    if (window) {
        SDL_GL_SwapWindow(window);
    } else {
        glFinish();
    }
}

void Context::CountDraw(int vertexCount) {
    // A software rasteriser fills pixels on other threads, but only once it is told to begin. Handing the work over
    // in portions lets it do so while this thread transforms the next vertices.
    constexpr int VerticesPerPortion = 60'000;
    // Counts on across all meshes. Draws of 40,000 and 25,000 vertices make 65,000, so the second
    // one flushes and the count starts again at zero.
    static int verticesHeldBack = 0;
    verticesHeldBack += vertexCount;
    if (software && verticesHeldBack >= VerticesPerPortion) {
        verticesHeldBack = 0;
        glFlush();
    }
}

}  // namespace Engine::Detail
