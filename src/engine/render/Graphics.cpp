/*
 * Links the graphics device to the frame loop and passes requests for pictures on to the
 * compositor. Opening the output, or asking for a screenshot, joins two steps to the frame: one
 * tends the window before input is read, the other draws. Wanted screenshots wait in a list that
 * the draw step empties.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Quality.h"
#include "engine/render/detail/Compositor.h"
#include "engine/render/detail/Context.h"
#include "engine/render/detail/Photographer.h"

namespace Engine {
namespace {

using Detail::Compositor;
using Detail::Context;

struct Screenshot {
    std::filesystem::path File;
    int Factor = 1;
    std::function<void()> Saved;
};

std::vector<Screenshot> wantedScreenshots;

void DrawFrame() {
    // The list is emptied before the loop, so a `Saved` callback that asks for another screenshot
    // puts it in next frame's list and does not change the one being walked.
    for (const Screenshot& shot : std::exchange(wantedScreenshots, {})) {
        if (!Graphics::Capture(shot.Factor).SavePng(shot.File)) {
            Log::Error("The screenshot {} could not be saved.", shot.File.string());
        } else if (shot.Saved) {
            shot.Saved();
        }
    }
    // With an interval of 3, frames 0, 3 and 6 go on. The floor of 1 avoids a remainder by zero.
    // Screenshots come first and ignore the interval.
    if (Time::FrameCount() % std::max(Quality::Current().DrawInterval, 1) != 0) return;
    Time::CountDrawnFrame();
    if (Graphics::CurrentOutput() == Output::Window) Graphics::DrawNow();
}

void JoinFrame() {
    constexpr int BeforeInputIsRead = -1000;
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    Frame::Join(Phase::Input, Context::TendWindow, BeforeInputIsRead);
    Frame::Join(Phase::Draw, DrawFrame);
}

}  // namespace

void Graphics::Open(Output output, const std::string& windowTitle) {
    Context::Open(output, windowTitle);
    JoinFrame();
}

void Graphics::Close() {
    Context::Close();
}

Output Graphics::CurrentOutput() {
    return Context::CurrentOutput();
}

void Graphics::DrawNow() {
    if (CanDraw()) Compositor::Get().DrawScreen();
}

Bitmap Graphics::Capture(int factor) {
    return CanDraw() ? Compositor::Get().Capture(std::max(factor, 1)) : Bitmap();
}

void Graphics::SaveScreenshot(std::filesystem::path file, int factor, std::function<void()> saved) {
    JoinFrame();
    wantedScreenshots.push_back({std::move(file), factor, std::move(saved)});
}

Bitmap Graphics::Photograph(Ref<SceneObject> model, const PhotoSetup& setup) {
    // Without a device or a model the caller still gets a bitmap of the size it asked for.
    return CanDraw() && model ? Detail::Photograph(*model, setup) : Bitmap(setup.Width, setup.Height);
}

}  // namespace Engine
