#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/math/Color.h"
#include "engine/render/Frustum.h"

namespace Engine {

class Bitmap;
class Picture;

/// What a camera does to the picture before it draws.
enum class ClearMode {
    Sky,
    Color,
    DepthOnly,  ///< Draws over what the cameras before it drew.
};

/// Draws the world along its object's forward, over the whole screen or into a texture.
class Camera : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;
    static constexpr const char* MainTag = "MainCamera";

    float FieldOfView = 60;  ///< Degrees from bottom to top.
    float NearPlane = 0.3f;  ///< Metres.
    float FarPlane = 450;
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< Metres from the middle to the top.
    LayerMask CullingMask = LayerMask::All();
    float Depth = 0;  ///< Cameras with a higher number draw later.
    ClearMode Clear = ClearMode::Sky;
    Color Background = Color::Black;
    Ref<RenderTexture> Target;  ///< Empty is the screen.
    /// Lets static renderers be skipped while they are too small on the screen to matter.
    bool OcclusionCulling = true;

    /// The first enabled camera whose object has the tag `MainTag`.
    static Ref<Camera> Main();
    /// The enabled cameras, in order of enabling.
    static const std::vector<Camera*>& All();
    /// After the main camera has drawn, before the filters beside it run.
    static Event<Picture&>& MainPictureDrawn();

    /// The size of the screen or of the target.
    Vec2 PixelSize() const;
    float Aspect() const;
    /// Metres from the middle of the view to its top, at a distance in front of the camera.
    float HalfHeightAt(float distance) const;

    // The viewport runs from 0 to 1 and the screen in pixels, both with y up. z is the distance in front of the
    // camera; behind it z is negative, and x and y are mirrored.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    /// These start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;

    Frustum ViewFrustum() const;
    bool Sees(const Bounds& box) const { return ViewFrustum().Intersects(box); }

    /// Draws into `Target` now, enabled or not, and reads the picture back. Empty when nothing can be drawn.
    Bitmap Render();

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Engine
