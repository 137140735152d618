#pragma once

#include <optional>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"

namespace Engine::Detail {

/// Metres from the eye over which something goes from none to all.
struct Ramp {
    float Start = 1e6f;
    float End = 2e6f;
};

/// How a shadow map lies over the world.
struct ShadowArea {
    Matrix WorldToMap;  ///< To 0..1 on each axis.
    Ramp Fade;
    float Lift = 0;  ///< Metres.
};

/// Everything that is the same for all that is drawn from one eye.
struct View {
    Matrix Eye;  ///< Without scale.
    bool Orthographic = false;
    /// Metres from the middle to the edges of the picture; in perspective, at a distance of 1.
    Vec2 HalfSize = Vec2::One;
    float Near = 0;
    float Far = 1;

    Vec3 ToSun = Vec3::Up;
    Color SunColor = Color::Black;
    Color AmbientSky;
    Color AmbientSides;
    Color AmbientGround;
    Color Reflection;
    Color FogColor;
    Ramp Fog;
    std::optional<ShadowArea> StaticShadows;
    std::optional<ShadowArea> MovingShadows;

    /// Without shadows. `sun` may be null.
    static View Of(const Camera& camera, const Light* sun);

    /// Hands the view to the programs.
    void Upload() const;
};

/// The colour in which the ground ends and the sky begins.
Color HorizonColor();

}  // namespace Engine::Detail
