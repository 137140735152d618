/*
 * Gathers what the shaders need to know about a camera, its sun and the surroundings, and sends it
 * to the device. `View::Of` turns the scene's settings into plain values, with fog and haze merged
 * into one ramp. `Upload` converts these to the layout of the shader's uniform block. Shadow areas
 * must be put into the view between the two, since `Of` leaves them empty.
 */
#include "engine/render/detail/View.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine::Detail {
namespace {

/// Fog of density 1 begins and ends at these distances.
constexpr Ramp UnitDensityFog{0.2f, 1.8f};
/// The share of the far plane's distance at which the haze begins.
constexpr float HazeStart = 0.55f;
// With flat ambient light, sides and ground derive from the one colour, slightly brighter and
// darker, so that shapes still show.
constexpr float FlatAmbientSides = 1.06f;
constexpr float FlatAmbientBelow = 0.72f;

/// The block `View` of the shader source.
struct ViewBlock {
    // Order and sizes must match the std140 block in the shader source. Every member is a whole
    // number of four-float vectors, so no padding arises; a Color must stay four floats.
    glm::mat4 WorldToClip, WorldToStaticShadow, WorldToMovingShadow;
    glm::vec4 EyePosition, EyeForward, ToSun;
    Color SunColor, AmbientSky, AmbientSides, AmbientGround, Reflection, FogColor;
    glm::vec4 FogRamp, ShadowFades, ShadowLifts;
};

glm::vec4 Widened(Vec3 v, float w = 0) {
    return {v.x, v.y, v.z, w};
}

glm::mat4 Widened(const Matrix& m) {
    return {Widened(m.X), Widened(m.Y), Widened(m.Z), Widened(m.Origin, 1)};
}

// Lets the shader work out a ramp with one multiplication and one addition. A ramp from 85 to 120
// becomes a slope of 1/35 and an offset of -85/35, which gives 0.5 at 102.5. The minimum avoids a
// division by zero when start and end coincide.
glm::vec2 AsLine(Ramp ramp) {
    const float slope = 1 / std::max(ramp.End - ramp.Start, 0.001f);
    return {slope, -ramp.Start * slope};
}

glm::mat4 Projection(const View& view) {
    // A frustum is given by its size at the near plane, while HalfSize holds for distance 1: 0.5
    // with a near plane at 0.1 becomes 0.05.
    const Vec2 half = view.Orthographic ? view.HalfSize : view.HalfSize * view.Near;
    return view.Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, view.Near, view.Far)
                             : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, view.Near, view.Far);
}

// Each source of fog can only bring the ramp closer. With a sky and a far plane at 1000 the haze
// runs from 550 to 1000; fog from 100 to 800 narrows that to 100 to 800, and a density of 0.01 to
// 20 to 180.
Ramp FogFor(const Camera& camera, const Environment& environment) {
    Ramp fog;
    // The default ramp starts so far out that it amounts to no fog.
    if (camera.Orthographic) return fog;
    const auto thicken = [&](Ramp other) { fog = {std::min(fog.Start, other.Start), std::min(fog.End, other.End)}; };
    if (camera.Clear == ClearMode::Sky) thicken({camera.FarPlane * HazeStart, camera.FarPlane});
    if (!environment.Fog) return fog;
    thicken({environment.FogStart, environment.FogEnd});
    const float density = environment.FogDensity;
    if (density > 0) thicken({UnitDensityFog.Start / density, UnitDensityFog.End / density});
    return fog;
}

// Takes eight pixels along the diagonal instead of reading the whole picture. At a width of 256
// they lie at 0, 32 and so on up to 224, so the index stays inside.
Color RoughAverage(const Bitmap& picture) {
    constexpr int Samples = 8;
    Color sum = Color::Clear;
    for (int i = 0; i < Samples; ++i)
        sum = sum + picture.At(picture.Width() * i / Samples, picture.Height() * i / Samples);
    return sum * (1.0f / Samples);
}

}  // namespace

// Without fog the colour comes from the sky's material, which must then be set. Distant things
// fade into this same colour.
Color HorizonColor() {
    const Environment& environment = Environment::Current();
    return environment.Fog ? environment.FogColor : environment.Sky->GetColor("_HorizonColor");
}

View View::Of(const Camera& camera, const Light* sun) {
    const Environment& environment = Environment::Current();
    const bool flat = environment.Ambient == AmbientMode::Flat;
    return {
        .Eye = Matrix::From(camera.Object().Position(), camera.Object().Rotation()),
        .Orthographic = camera.Orthographic,
        .HalfSize = Vec2(camera.Aspect(), 1) * camera.HalfHeightAt(1),
        .Near = camera.NearPlane,
        .Far = camera.FarPlane,
        .ToSun = sun ? -sun->Object().Forward() : Vec3::Up,
        .SunColor = sun ? sun->Tint.Shaded(sun->Intensity) : Color::Black,
        .AmbientSky = environment.AmbientSky,
        .AmbientSides = flat ? environment.AmbientSky.Shaded(FlatAmbientSides) : environment.AmbientSides,
        .AmbientGround = flat ? environment.AmbientSky.Shaded(FlatAmbientBelow) : environment.AmbientGround,
        .Reflection = environment.Reflection ? RoughAverage(environment.Reflection->Pixels()) : HorizonColor(),
        .FogColor = HorizonColor(),
        .Fog = FogFor(camera, environment),
    };
}

void View::Upload() const {
    // A missing map gets default values only to fill the block; the fragment stage does not sample
    // a map whose switch is off.
    const ShadowArea still = StaticShadows.value_or(ShadowArea{});
    const ShadowArea moving = MovingShadows.value_or(ShadowArea{});
    const ViewBlock block{
        .WorldToClip = Projection(*this) * Widened(Eye.Inverse()),
        .WorldToStaticShadow = Widened(still.WorldToMap),
        .WorldToMovingShadow = Widened(moving.WorldToMap),
        .EyePosition = Widened(Eye.Origin),
        .EyeForward = Widened(Eye.Z),
        .ToSun = Widened(ToSun),
        .SunColor = SunColor,
        .AmbientSky = AmbientSky,
        .AmbientSides = AmbientSides,
        .AmbientGround = AmbientGround,
        .Reflection = Reflection,
        .FogColor = FogColor,
        .FogRamp = {AsLine(Fog), 0, 0},
        .ShadowFades = {AsLine(still.Fade), AsLine(moving.Fade)},
        .ShadowLifts = {still.Lift, moving.Lift, 0, 0},
    };
    // One buffer serves all views, so an upload holds for the draws that follow it, until the
    // next.
    static GLuint buffer = 0;
    if (!buffer) glGenBuffers(1, &buffer);
    glBindBuffer(GL_UNIFORM_BUFFER, buffer);
    // Giving the buffer new storage lets draws already queued keep the old contents without a
    // wait.
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
}

}  // namespace Engine::Detail
