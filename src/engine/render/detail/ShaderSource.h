/*
 * Holds the GLSL text of the drawing programs, with preprocessor switches such as LIT, SKINNED and
 * FOGGED that cut the variants out of it. The vertex stage places and lights each vertex; with
 * shadows on, it hands sunlight over apart from the other light. The fragment stage scales that
 * sunlight by the shadow maps and then applies texture, effect, grey and fog, in this order. The
 * switches must be defined as numbers ahead of this text, since some also stand in plain
 * expressions such as `SILHOUETTE == 1`.
 */
#pragma once

/// The one source from which every program is compiled; see `Feature`. Light is worked out for each vertex, which
/// flat-shaded models cannot tell from more, so that a software rasteriser has little to do for each pixel.
namespace Engine::Detail::ShaderSource {

// The block `View` is filled from `ViewBlock` in View.cpp, byte for byte, so a member added or
// moved here must be added or moved there too. A FLAT program lacks the block, and so cannot be
// LIT, FOGGED or SHADOWED, which read from it.
inline constexpr const char* Common = R"(
precision highp float;
precision highp sampler2DShadow;
#define SHADOWED (STATIC_SHADOWS == 1 || MOVING_SHADOWS == 1)
#define USES_UV (TEXTURED == 1 || HAS_EFFECT == 1)

#if !FLAT
layout(std140) uniform View {
    mat4 WorldToClip;
    mat4 WorldToStaticShadow;
    mat4 WorldToMovingShadow;
    vec4 EyePosition, EyeForward;
    vec4 ToSun, SunColor;
    vec4 AmbientSky, AmbientSides, AmbientGround, Reflection;
    vec4 FogColor;
    vec4 FogRamp;       // Fog is depth * x + y.
    vec4 ShadowFades;   // Two such ramps, for static and for moving shadows.
    vec4 ShadowLifts;   // Metres by which a surface is lifted off its own shadow, for the same two.
};
#endif
)";

// A pose is three rows of a matrix, so bone 2 starts at Poses[6]; the vector stands left of `pose`
// because the rows are stored as columns. A normal goes in with w = 0, which leaves out the
// translation. ScreenShift is multiplied by w so that the later division by w leaves the same
// shift on the screen at every distance.
inline constexpr const char* VertexStage = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 normalAndBone;

uniform vec4 Poses[SKINNED == 1 ? 3 * MAX_BONES : 3];
uniform vec4 Tint;
uniform vec4 UvPlacement;
uniform float Gloss;
uniform vec2 ScreenScale;
uniform vec2 ScreenShift;

out vec4 baseColor;
out vec2 surfaceUv;
out float depth;
out vec3 sunColor;
out vec3 staticShadowPoint;
out vec3 movingShadowPoint;

#if LIT
void Illuminate(vec3 world, vec3 normal) {
    vec3 ambient = mix(AmbientSides.rgb, normal.y > 0.0 ? AmbientSky.rgb : AmbientGround.rgb, abs(normal.y));
    // Walls in the shade differ a little by their heading, so that corners still show.
    ambient *= 1.0 + 0.06 * (abs(normal.x) - abs(normal.z));
    vec3 shade = baseColor.rgb * ambient;
    vec3 sun = baseColor.rgb * SunColor.rgb * max(dot(normal, ToSun.xyz), 0.0);
#if GLOSSY
    vec3 toEye = normalize(EyePosition.xyz - world);
    float grazing = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 4.0);
    shade = mix(shade, Reflection.rgb, Gloss * (0.04 + 0.3 * grazing));
    sun += SunColor.rgb * Gloss * pow(max(dot(normal, normalize(toEye + ToSun.xyz)), 0.0), 24.0);
#endif
#if SHADOWED
    baseColor.rgb = shade;
    sunColor = sun;
    staticShadowPoint = (WorldToStaticShadow * vec4(world + normal * ShadowLifts.x, 1.0)).xyz;
    movingShadowPoint = (WorldToMovingShadow * vec4(world + normal * ShadowLifts.y, 1.0)).xyz;
#else
    baseColor.rgb = shade + sun;
#endif
}
#endif

void main() {
    baseColor = SILHOUETTE == 1 ? Tint : color * Tint;
    surfaceUv = uv * UvPlacement.xy + UvPlacement.zw;
#if FLAT
    gl_Position = vec4(position.xy * ScreenScale - 1.0, 0.0, 1.0);
#else
    int row = SKINNED == 1 ? 3 * int(normalAndBone.w) : 0;
    mat3x4 pose = mat3x4(Poses[row], Poses[row + 1], Poses[row + 2]);
    vec3 world = vec4(position, 1.0) * pose;
    gl_Position = WorldToClip * vec4(world, 1.0);
    depth = dot(world - EyePosition.xyz, EyeForward.xyz);
#if SILHOUETTE
    gl_Position.xy += ScreenShift * gl_Position.w;
#elif LIT
    Illuminate(world, normalize(vec4(normalAndBone.xyz, 0.0) * pose));
#endif
#endif
}
)";

// A shadow lookup gives 1 in the sun and 0 in the shade, and the ramp rises to 1 with depth, so
// the larger of the two lets shadows fade out far away. In a full moving shadow the sunlight is
// gone and the rest is scaled by 0.82. Sunlight is added before the texture, which must tint both.
// Additive surfaces fade to black in fog, as adding black changes nothing.
inline constexpr const char* FragmentStage = R"(
uniform sampler2D _MainTex;
uniform sampler2DShadow StaticShadowMap;
uniform sampler2DShadow MovingShadowMap;
uniform float Grey;
uniform float Time;

in vec4 baseColor;
#if USES_UV
in vec2 surfaceUv;
#endif
#if FOGGED || SHADOWED
in float depth;
float Ramp(vec2 line) { return clamp(depth * line.x + line.y, 0.0, 1.0); }
#endif
#if SHADOWED
in vec3 sunColor;
in vec3 staticShadowPoint;
in vec3 movingShadowPoint;
#endif
#if HAS_EFFECT
vec4 Effect(vec4 color, vec2 uv);
#endif

out vec4 result;

void main() {
    result = baseColor;
#if SHADOWED
    float sunshine = 1.0;
#if STATIC_SHADOWS
    sunshine *= max(textureLod(StaticShadowMap, staticShadowPoint, 0.0), Ramp(ShadowFades.xy));
#endif
#if MOVING_SHADOWS
    // What moves keeps a faint shadow in the shade too, or it would seem to float there.
    float shadow = 1.0 - max(textureLod(MovingShadowMap, movingShadowPoint, 0.0), Ramp(ShadowFades.zw));
    sunshine *= 1.0 - shadow;
    result.rgb *= 1.0 - 0.18 * shadow;
#endif
    result.rgb += sunColor * sunshine;
#endif
#if TEXTURED
    result *= texture(_MainTex, surfaceUv);
#endif
#if HAS_EFFECT
    result = Effect(result, surfaceUv);
#endif
#if GREYED
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), Grey);
#endif
#if FOGGED
    result.rgb = mix(result.rgb, ADDITIVE == 1 ? vec3(0.0) : FogColor.rgb, Ramp(FogRamp.xy));
#endif
}
)";

}  // namespace Engine::Detail::ShaderSource
