/*
 * Builds each UI shader from a fragment of GLSL that changes the picture's colour or alpha, with
 * shared settings supplied by Define. Shine and Sweep put the Band function in front of their own
 * source, so it is declared before they call it.
 */
#include "packages/ui_effects/Shaders.h"

#include "engine/render/Shader.h"

namespace UiEffects::Shaders {

using namespace Engine;

namespace {

// The mean of u and v runs from 0 at one corner to 1 at the opposite one, which makes the band
// diagonal. The gain falls linearly to nothing at a distance of width; the lower limit avoids a
// division by zero.
const std::string Band = R"(
    vec4 Band(vec4 color, vec2 uv, float centre, float width, float gain) {
        float away = abs((uv.x + uv.y) * 0.5 - centre);
        return vec4(color.rgb + gain * max(0.0, 1.0 - away / max(width, 1e-5)), color.a);
    })";

Ref<Shader> Define(const std::string& name, std::string effect) {
    return Shader::Define(
        name, {.Lit = false, .Blend = Blending::Alpha, .TwoSided = true, .Fogged = false, .Effect = std::move(effect)});
}

}  // namespace

// The weights add up to 1, so white stays white.
Ref<Shader> BlackWhite() {
    return Define("UI/BlackWhite", R"(
        uniform float _MixFactor;
        vec4 Effect(vec4 color, vec2 uv) {
            return vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), _MixFactor), color.a);
        })");
}

Ref<Shader> Shine() {
    return Define("UI/Shine", Band + R"(
        uniform float _ShineLocation;
        uniform float _ShineWidth;
        uniform float _EmissionGain;
        vec4 Effect(vec4 color, vec2 uv) { return Band(color, uv, _ShineLocation, _ShineWidth, _EmissionGain); })");
}

// The centre travels beyond both ends so that the band starts and finishes out of sight: with a
// width of 0.2 it begins at -0.2 and reaches 0.1 to each side.
Ref<Shader> Sweep() {
    return Define("UI/Sweep", Band + R"(
        uniform float _Width;
        uniform float _TimeController;
        vec4 Effect(vec4 color, vec2 uv) {
            return Band(color, uv, mix(-_Width, 1.0 + _Width, _TimeController), _Width * 0.5, 0.5);
        })");
}

// Columns to the right of the fill amount get zero alpha.
Ref<Shader> Fill() {
    return Define("UI/Fill", R"(
        uniform float _FillAmount;
        vec4 Effect(vec4 color, vec2 uv) { return vec4(color.rgb, color.a * step(uv.x, _FillAmount)); })");
}

// The ring's radius ends at 0.88 and its soft edge is 0.12 wide, so it just touches the picture's
// sides.
Ref<Shader> Pulse() {
    return Define("UI/Pulse", R"(
        uniform float _Progress;
        vec4 Effect(vec4 color, vec2 uv) {
            float ring = 1.0 - smoothstep(0.0, 0.12, abs(length(uv - 0.5) * 2.0 - _Progress * 0.88));
            return vec4(color.rgb, color.a * ring * (1.0 - _Progress));
        })");
}

}  // namespace UiEffects::Shaders
