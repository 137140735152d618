#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {

enum class AmbientMode {
    Flat,      ///< The sky's light, a little darker on what faces down.
    TriLight,  ///< One colour each from above, the sides and below.
};

/// The air, the sky and the light that comes from all around. It outlasts scene loads.
struct Environment {
    /// Fog follows the density or the two distances, whichever hides more. With or without it, a camera that shows the
    /// sky fades the last stretch before its far plane into the horizon.
    bool Fog = false;
    Color FogColor = Color::Hex(0xCFE6F5);
    float FogDensity = 0.003f;  ///< Per metre.
    float FogStart = 5000;      ///< Metres.
    float FogEnd = 10000;

    AmbientMode Ambient = AmbientMode::Flat;
    Color AmbientSky{0.69f, 0.71f, 0.78f};
    Color AmbientSides{0.74f, 0.72f, 0.72f};
    Color AmbientGround{0.46f, 0.43f, 0.42f};
    /// Glossy surfaces mirror its average colour; without it, the horizon's.
    Ref<Texture> Reflection;

    /// Has the colours "_SkyColor" and "_HorizonColor", and "_Rotation" in degrees about the vertical.
    Ref<Material> Sky;
    /// Clouds and the like: drawn unlit around the camera, behind everything else, and turned with the sky.
    Ref<Mesh> SkyScenery;

    static Environment& Current();
};

}  // namespace Engine
