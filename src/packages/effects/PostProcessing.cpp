/*
 * Applies the built-in screen effects to a picture in one combining pass. Blur and bloom both read
 * a small softened copy, which is made first and only when one of them is on. The materials and
 * the small texture are kept between pictures.
 */
#include "packages/effects/PostProcessing.h"

#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Effects {

using namespace Engine;

namespace {

/// Blur and bloom share one softened copy of the picture, this many times smaller.
constexpr int SoftReduction = 6;
/// Pictures hold nothing brighter than white, so the glow sets in this far below the threshold.
constexpr float BloomKnee = 0.35f;

constexpr const char* SoftenEffect = R"(
uniform vec2 _Step;
vec4 Effect(vec4 color, vec2 uv) {
    vec4 sum = vec4(0.0);
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x) sum += texture(_MainTex, uv + vec2(x, y) * _Step);
    }
    return sum / 25.0;
})";

// At _Blink 0 the opening is 1.7 and darkening starts at 1.4, just what lid reaches in the
// corners, so the picture stays whole. At 1 the opening is 0 and every pixel is black.
constexpr const char* CombineEffect = R"(
uniform sampler2D _Soft;
uniform float _Blur, _Bloom, _BloomFloor, _Blink, _Fringe;
vec4 Effect(vec4 color, vec2 uv) {
    vec2 outwards = uv - 0.5;
    vec2 fringe = outwards * dot(outwards, outwards) * _Fringe * 0.08;
    color.r = texture(_MainTex, uv - fringe).r;
    color.b = texture(_MainTex, uv + fringe).b;
    vec3 soft = texture(_Soft, uv).rgb;
    color.rgb = mix(color.rgb, soft, _Blur) + max(soft - _BloomFloor, 0.0) * _Bloom;
    float lid = abs(outwards.y) * 2.0 + outwards.x * outwards.x * 1.6;
    float opening = 1.7 * (1.0 - _Blink);
    return vec4(color.rgb * (1.0 - smoothstep(opening - 0.3, opening, lid)), color.a);
})";

Ref<Texture> Softened(Picture& picture) {
    static const Ref<Material> soften =
        Material::Create(Shader::Define("PostProcessing/Soften", {.Effect = SoftenEffect}));
    static const Ref<RenderTexture> soft = RenderTexture::Create("Softened picture", 1, 1);
    soft->Resize(picture.Width() / SoftReduction, picture.Height() / SoftReduction);
    // Half a small pixel is about three picture pixels, so the five samples each way reach about
    // six to either side.
    soften->SetVector("_Step", {0.5f / soft->Size().x, 0.5f / soft->Size().y});
    picture.CopyTo(soft, soften);
    return soft;
}

}  // namespace

PostProcessing& PostProcessing::Current() {
    static PostProcessing current;
    return current;
}

void PostProcessing::ApplyTo(Picture& picture) const {
    const float bloomFloor = BloomThreshold - BloomKnee;
    // A threshold of 1 gives a floor of 0.65; one of 1.4 gives 1.05, which no pixel exceeds, so
    // bloom counts as off.
    const float bloom = bloomFloor < 1 ? BloomIntensity : 0;
    const bool needsSoftCopy = bloom > 0 || BlurIntensity > 0;
    if (!needsSoftCopy && VignetteBlink <= 0 && ChromaticAberration <= 0) return;

    static const Ref<Material> combine =
        Material::Create(Shader::Define("PostProcessing/Combine", {.Effect = CombineEffect}));
    // Without a copy, blur and bloom are both 0 below, so the shader's _Soft sample adds nothing.
    combine->SetTexture("_Soft", needsSoftCopy ? Softened(picture) : nullptr);
    combine->SetFloat("_Blur", Math::Clamp01(BlurIntensity));
    combine->SetFloat("_Bloom", std::max(bloom, 0.0f));
    combine->SetFloat("_BloomFloor", bloomFloor);
    combine->SetFloat("_Blink", Math::Clamp01(VignetteBlink));
    combine->SetFloat("_Fringe", Math::Clamp01(ChromaticAberration));
    picture.Apply(combine);
}

}  // namespace Effects
