/*
 * Converts between world, viewport and screen, and keeps the list of enabled cameras. HalfHeightAt
 * is the one place where perspective and orthographic views differ; the conversions, the rays and
 * the frustum are all built on it. Pixel sizes and the aspect follow Target, or the screen when
 * there is none, so results change with either.
 */
#include "engine/render/Camera.h"

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Compositor.h"
#include "engine/render/detail/RenderWorld.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->Object().Tag() == MainTag) return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::All() {
    return Detail::RenderWorld::Get().Cameras;
}

Event<Picture&>& Camera::MainPictureDrawn() {
    static Event<Picture&> drawn;
    return drawn;
}

Vec2 Camera::PixelSize() const {
    return Target ? Target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

float Camera::HalfHeightAt(float distance) const {
    // At 60 degrees and 10 metres this is 10 * tan(30°), about 5.77. A negative distance gives a
    // negative height, which mirrors points behind the camera.
    return Orthographic ? OrthographicSize : distance * std::tan(FieldOfView / 2 * Math::DegToRad);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Object().DirectionToLocal(point - Object().Position());
    const float height = 2 * HalfHeightAt(local.z);
    // In perspective, a point level with the eye has no place in the view; this avoids dividing by
    // zero.
    if (height == 0) return {0, 0, local.z};
    return {local.x / (height * Aspect()) + 0.5f, local.y / height + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return Vec3::Scale(WorldToViewport(point), Vec3(PixelSize(), 1));
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Undoes WorldToViewport for the same z. In perspective, a z of 0 puts every point on the eye.
    const float height = 2 * HalfHeightAt(point.z);
    const Vec3 local{(point.x - 0.5f) * height * Aspect(), (point.y - 0.5f) * height, point.z};
    return Object().Position() + Object().DirectionToWorld(local);
}

Ray Camera::ViewportRay(Vec2 point) const {
    // A long baseline keeps the direction exact far from the world's origin.
    constexpr float Baseline = 100;
    const Vec3 start = ViewportToWorld(Vec3(point, NearPlane));
    // Both ends share one viewport position, so rays spread in perspective and run parallel in an
    // orthographic view.
    return {start, ViewportToWorld(Vec3(point, NearPlane + Baseline)) - start};
}

Ray Camera::ScreenRay(Vec2 point) const {
    const Vec2 size = PixelSize();
    return ViewportRay({point.x / size.x, point.y / size.y});
}

Frustum Camera::ViewFrustum() const {
    const Vec3 eye = Object().Position();
    const Vec3 forward = Object().Forward();
    const float halfHeightAtEye = HalfHeightAt(0);
    // Perspective has no height at the eye and a slope of tan(FieldOfView / 2); orthographic has
    // OrthographicSize at the eye and no slope. One formula so serves both. At 90 degrees and
    // aspect 1 the left plane faces right + forward, and a point 3 to the left and 3 ahead lies
    // exactly on it.
    const float slope = HalfHeightAt(1) - halfHeightAtEye;
    const auto side = [&](Vec3 inwards, float stretch) {
        return Plane(inwards + forward * (slope * stretch), eye - inwards * (halfHeightAtEye * stretch));
    };
    const Vec3 right = Object().Right();
    const Vec3 up = Object().Up();
    const float aspect = Aspect();
    return {{side(right, aspect), side(-right, aspect), side(up, 1), side(-up, 1),
             Plane(forward, eye + forward * NearPlane), Plane(-forward, eye + forward * FarPlane)}};
}

Bitmap Camera::Render() {
    if (!Graphics::CanDraw() || !Target) return {};
    return Detail::Compositor::Get().RenderCamera(*this);
}

void Camera::WhenEnabled() {
    Detail::RenderWorld::Get().Cameras.push_back(this);
}

void Camera::WhenDisabled() {
    // The list holds bare pointers, so a camera must leave it before it goes away.
    std::erase(Detail::RenderWorld::Get().Cameras, this);
}

}  // namespace Engine
