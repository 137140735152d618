/*
 * Makes the materials that models are drawn with. The shared ones live in function-local statics:
 * the first call creates the material and later calls return the same one, so a change to it shows
 * on everything that uses it. Vehicle paint and textured materials are made anew, so that each can
 * have its own colour or picture.
 */
#include "content/kit/Materials.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Content::Materials {

using namespace Engine;

namespace {

constexpr float GlassOpacity = 0.45f;
constexpr float PaintGloss = 0.6f;

// Scales the colour by the strength of the light, red most and blue least, for a warm flash. At
// _Light 1 red grows by 1.6, green by 1.45 and blue by 1.2; at 0 nothing changes. Alpha is never
// touched.
constexpr const char* ShotLightEffect = R"(
uniform float _Light;
vec4 Effect(vec4 color, vec2 uv) { return color * (1.0 + _Light * vec4(0.6, 0.45, 0.2, 0.0)); })";

Ref<Material> Named(std::string name, Ref<Shader> shader, Color color = Color::White) {
    const Ref<Material> material = Material::Create(shader, color);
    material->SetAssetName(std::move(name));
    return material;
}

// Glossy, glass and vehicle paint all pass through here and differ in shader name, colour and
// gloss.
Ref<Material> Polished(std::string name, const std::string& shaderName, Color color, float gloss) {
    const Ref<Material> material = Named(std::move(name), Shader::Define(shaderName, {.Glossy = true}), color);
    material->SetFloat("_Paint_Smooth", gloss);
    return material;
}

}  // namespace

Ref<Material> Matte() {
    static const Ref<Material> material = Named("Matte", Shader::Find("Diffuse"));
    return material;
}

Ref<Material> Glossy() {
    static const Ref<Material> material = Polished("Glossy", "Glossy", Color::White, 1);
    return material;
}

Ref<Material> Glass() {
    // Shares the shader name of Glossy; only the alpha of its colour sets it apart.
    static const Ref<Material> material = Polished("Glass", "Glossy", Color::White.WithAlpha(GlassOpacity), 1);
    return material;
}

Ref<Material> Glowing() {
    static const Ref<Material> material = Named("Glowing", Shader::Find("Unlit"));
    return material;
}

Ref<Material> Translucent() {
    static const Ref<Material> material = Named("Translucent", Shader::Find("Sprite"));
    return material;
}

Ref<Material> Additive() {
    static const Ref<Material> material = Named("Additive", Shader::Find("Additive"));
    return material;
}

Ref<Material> Character() {
    static const Ref<Material> material = Named("Character", Shader::Define("Character", {.Effect = ShotLightEffect}));
    return material;
}

// The caller's name goes to the material, while the shader name stays "Vehicle" for each paint,
// whatever its colour.
Ref<Material> VehiclePaint(std::string name, Color color) {
    return Polished(std::move(name), "Vehicle", color, PaintGloss);
}

// The material takes its asset name from the texture, which therefore must not be null.
Ref<Material> Textured(Ref<Texture> texture, const std::string& shaderName) {
    const Ref<Material> material = Named(texture->AssetName(), Shader::Find(shaderName));
    material->SetMainTexture(texture);
    return material;
}

}  // namespace Content::Materials
