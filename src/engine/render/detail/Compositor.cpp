/*
 * Turns the cameras and the overlay into a finished picture, for the window, for a bitmap or for
 * one camera's own texture. `Compose` has the overlay painted, draws the cameras, copies their
 * shared picture to the output at the output's size and lays the overlay on top. Each camera
 * collects its renderers into the queue, has the shadow maps updated if it is the one they serve,
 * runs the scene's passes and then its filters. Queue, shadow candidates and textures are reused
 * from one camera to the next, so cameras must be drawn strictly in turn.
 */
#include "engine/render/detail/Compositor.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Quality.h"
#include "engine/render/detail/Context.h"
#include "engine/render/detail/DeviceTexture.h"
#include "engine/render/detail/RenderWorld.h"
#include "engine/render/detail/ScenePass.h"
#include "engine/system/Device.h"

namespace Engine::Detail {
namespace {

/// Scenery is skipped while it takes less than this share of the picture's height.
constexpr float SmallestScenery = 0.008f;
/// A graphics processor has time to draw the picture this many times as wide and high, which smooths its edges.
constexpr int Supersampling = 2;

// The strongest light that shares a layer with the camera. The comparison is strict, so the first
// of equally strong lights wins; null if none shares a layer.
const Light* SunFor(const Camera& camera) {
    const Light* sun = nullptr;
    for (const Light* light : RenderWorld::Get().Lights) {
        if ((light->CullingMask & camera.CullingMask).Bits == 0) continue;
        if (!sun || light->Intensity > sun->Intensity) sun = light;
    }
    return sun;
}

// No colour for a camera that clears only depth, so that what earlier cameras drew stays beneath
// it.
std::optional<Color> BackgroundOf(const Camera& camera) {
    if (camera.Clear == ClearMode::DepthOnly) return std::nullopt;
    return camera.Clear == ClearMode::Sky ? HorizonColor() : camera.Background;
}

bool IsSpeck(const Camera& camera, const Bounds& box) {
    const float distance = Vec3::Distance(box.Center, camera.Object().Position());
    // Twice the half height is the height of the view at that distance. Where the view is 20 m
    // high, a box with a diagonal under 0.008 * 20 = 0.16 m is a speck.
    return box.Size.Length() < SmallestScenery * 2 * camera.HalfHeightAt(distance);
}

/// Those with a texture of their own come first, since the others may show it.
std::vector<Ref<Camera>> CamerasInOrder() {
    std::vector<Ref<Camera>> cameras(Camera::All().begin(), Camera::All().end());
    // `!camera->Target` is false for a camera with a texture, and false sorts before true. Within
    // both groups the lower depth is drawn first, and equal depths keep the order of
    // `Camera::All()`.
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& camera) { return std::pair(!camera->Target, camera->Depth); });
    return cameras;
}

/// As much of the factor as the device's textures allow.
int FittingFactor(Resolution size, int factor) {
    // Whole division rounds down: a limit of 4096 allows a factor of 2 at 1920 pixels but 1 at
    // 2560. The longer side must not be zero, nor the factor below 1.
    return std::clamp(Device::Facts().MaxTextureSize / std::max(size.Width, size.Height), 1, factor);
}

/// Stretches the texture over a framebuffer, which then is the bound target.
void Copy(const RenderTexture& source, GLuint framebuffer, Resolution size) {
    const bool sameSize = size == Resolution{source.Width(), source.Height()};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, DeviceTexture::Of(source).Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A blit ignores the viewport. It is set for what is drawn next, such as the overlay.
    glViewport(0, 0, size.Width, size.Height);
    // At equal sizes the nearest pixel is an exact copy. From a picture twice as wide and high,
    // linear filtering takes the mean of four pixels for each one, which is where supersampling
    // smooths the edges.
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, size.Width, size.Height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

// What filters are given to work on. It refers to the compositor and its spare texture, and lives
// only as long as the call to `Filter` that makes it.
class Compositor::FilteredPicture : public Picture {
public:
    FilteredPicture(Compositor& compositor, Ref<RenderTexture> drawn) : owner(compositor), texture(drawn) {}

    int Width() const override { return texture->Width(); }
    int Height() const override { return texture->Height(); }

    void Apply(Ref<Material> material) override {
        // A texture cannot be read while it is drawn into, so the material draws into the spare
        // one and the result is copied back. The next filter then sees this one's result.
        owner.spare->Resize(Width(), Height());
        CopyTo(owner.spare, material);
        Copy(*owner.spare, DeviceTexture::Of(*texture).Framebuffer(), {Width(), Height()});
    }

    void CopyTo(Ref<RenderTexture> target, Ref<Material> material) override {
        DeviceTexture::Of(*target).DrawInto();
        owner.flatPass.DrawFullScreen(texture, material);
    }

private:
    Compositor& owner;
    Ref<RenderTexture> texture;
};

Compositor& Compositor::Get() {
    static Compositor compositor;
    return compositor;
}

void Compositor::DrawScreen() {
    const Resolution size = Screen::PictureResolution();
    // Twice as wide and high means four times the pixels, which is too much work when the
    // processor does the drawing.
    const int factor = Context::IsSoftware() ? 1 : FittingFactor(size, Supersampling);
    Compose(Context::CurrentOutput() == Output::Window ? nullptr : offscreen,
            {size.Width * factor, size.Height * factor}, 1);
    Context::Present();
}

Bitmap Compositor::Capture(int factor) {
    // The output itself grows by the factor here, so the screen's size must fit the limit too. A
    // factor that is too high is lowered without notice, and callers must take the size from the
    // bitmap.
    factor = FittingFactor({Screen::Width(), Screen::Height()}, factor);
    const Resolution size = Screen::PictureResolution();
    Compose(offscreen, {size.Width * factor, size.Height * factor}, factor);
    Bitmap captured = DeviceTexture::Of(*offscreen).ReadBack();
    // Drawing can leave other alpha values behind, but a capture is to be opaque.
    for (Pixel& pixel : std::span(captured.Data(), captured.Width() * captured.Height())) pixel.a = 255;
    return captured;
}

// The camera must have a target, which is drawn into and then read back. The shadow maps are not
// updated, and the overlay is left out.
Bitmap Compositor::RenderCamera(Camera& camera) {
    DrawCamera(camera, camera.Target, false);
    return DeviceTexture::Of(*camera.Target).ReadBack();
}

void Compositor::Compose(Ref<RenderTexture> screen, Resolution pictureSize, int pixelScale) {
    overlay.Clear();
    Shielded(nullptr, "painting the overlay", [this] { Overlay::Painting().Raise(overlay); });

    picture->Resize(pictureSize.Width, pictureSize.Height);
    DrawCameras();

    const Resolution size{Screen::Width() * pixelScale, Screen::Height() * pixelScale};
    if (screen) screen->Resize(size.Width, size.Height);
    Copy(*picture, screen ? DeviceTexture::Of(*screen).Framebuffer() : 0, size);
    // Drawn after the scaling, so that the overlay is not blurred with the picture. It is laid out
    // in the screen's units, which `pixelScale` turns into pixels of the output: a scale of 2
    // makes a line of 1 two pixels thick.
    flatPass.DrawOverlay(overlay, Screen::Size(), static_cast<float>(pixelScale));
}

void Compositor::DrawCameras() {
    const std::vector<Ref<Camera>> cameras = CamerasInOrder();
    const auto firstOnScreen = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->Target; });
    const Ref<Camera> first = firstOnScreen == cameras.end() ? nullptr : *firstOnScreen;
    // Here no camera on the screen would begin by clearing the colour, and the previous picture
    // would show through.
    if (!first || first->Clear == ClearMode::DepthOnly) {
        DeviceTexture::Of(*picture).DrawInto();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The shadow maps serve one camera, or they would have to be redrawn for each.
    const Ref<Camera> shadowed = Camera::Main() ? Camera::Main() : first;
    for (const Ref<Camera>& camera : cameras) {
        // Filters and handlers run between the cameras, so each reference is tested again just
        // before use.
        if (camera) DrawCamera(*camera, camera->Target ? camera->Target : picture, camera == shadowed);
    }
}

void Compositor::DrawCamera(Camera& camera, Ref<RenderTexture> target, bool withShadows) {
    const Light* sun = SunFor(camera);
    View view = View::Of(camera, sun);
    // Must precede the shadow maps, since it also fills `shadowCandidates`.
    Collect(camera, view);
    if (withShadows && sun && sun->CastsShadows) {
        const Quat sunRotation = sun->Object().Rotation();
        // The lowest quality level does without the shadows of static things.
        if (Quality::Current().Level > 0)
            view.StaticShadows = staticShadows.Update(view.Eye, sunRotation, shadowCandidates);
        view.MovingShadows = movingShadows.Update(view.Eye, sunRotation, shadowCandidates);
    }

    // Bound only now, because painting lazy textures and updating shadow maps may bind other
    // targets.
    DeviceTexture::Of(*target).DrawInto();
    ScenePass pass(view, queue, BackgroundOf(camera));
    pass.DrawOpaque();
    // An orthographic camera keeps the plain horizon colour from `BackgroundOf` instead.
    if (camera.Clear == ClearMode::Sky && !camera.Orthographic) pass.DrawSky();
    pass.DrawOutlines();
    pass.DrawBlended();
    Filter(camera, target);
}

void Compositor::Collect(const Camera& camera, const View& view) {
    const RenderWorld& world = RenderWorld::Get();
    // Levels depend on the camera, so they are chosen anew for each one, before `LodOpacity` is
    // read below.
    for (LodGroup* group : world.LodGroups) group->ShowLevelFor(camera);

    const Frustum frustum = camera.ViewFrustum();
    queue.Reset(view.Eye);
    shadowCandidates.clear();
    for (const Renderer* renderer : world.Renderers()) {
        const float opacity = RenderWorld::LodOpacity(*renderer);
        if (opacity <= 0 || !camera.CullingMask.Contains(renderer->Object().Layer())) continue;
        const Bounds box = renderer->WorldBounds();
        // Comes before the frustum test, since something outside the view can still cast its
        // shadow into it.
        if (renderer->Shadows == ShadowCasting::On) shadowCandidates.push_back({renderer, box});
        if (!frustum.Intersects(box)) continue;
        if (camera.OcclusionCulling && renderer->IsStatic && IsSpeck(camera, box)) continue;
        queue.Add(*renderer, box, opacity);
    }
    queue.Sort();
}

void Compositor::Filter(Camera& camera, Ref<RenderTexture> target) {
    // All handlers and filters share this object, so their effects add up in the order of the
    // calls: first those of the event, then the camera's own components.
    FilteredPicture drawn(*this, target);
    if (Camera::Main() == camera) {
        Shielded(&camera, "post-processing", [&] { Camera::MainPictureDrawn().Raise(drawn); });
    }
    for (const Ref<IPictureFilter>& filter : camera.GetComponents<IPictureFilter>()) {
        const Ref<Component> component = filter.As<Component>();
        if (!component || !component->IsActiveAndEnabled()) continue;
        Shielded(component.Get(), "FilterPicture", [&] { filter->FilterPicture(drawn); });
    }
}

}  // namespace Engine::Detail
