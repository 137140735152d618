/*
 * Keeps the shaders by name in one map that `Define` and `Find` share. The map is filled with the
 * built-in shaders inside the first call, so their names are taken before a caller can define its
 * own.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/render/Graphics.h"
#include "engine/render/detail/Program.h"

namespace Engine {
namespace {

std::map<std::string, Ref<Shader>>& Shaders() {
    static std::map<std::string, Ref<Shader>> shaders = [] {
        const std::pair<const char*, ShaderRecipe> builtIn[] = {
            {"Diffuse", {}},
            {"VertexLit", {}},
            {"Unlit", {.Lit = false}},
            {"Sprite", {.Lit = false, .Blend = Blending::Alpha, .TwoSided = true}},
            {"Additive", {.Lit = false, .Blend = Blending::Additive, .TwoSided = true}},
            {"Sky", {.Lit = false, .Fogged = false}},
            {"UI/Default", {.Lit = false, .Blend = Blending::Alpha, .TwoSided = true, .Fogged = false}},
        };
        std::map<std::string, Ref<Shader>> made;
        for (const auto& [name, recipe] : builtIn) made[name] = MakeAsset<Shader>(name, recipe);
        return made;
    }();
    return shaders;
}

}  // namespace

Ref<Shader> Shader::Define(const std::string& name, ShaderRecipe recipe) {
    // A new name gets an empty entry here, which the next line fills through the reference; for a
    // known name `recipe` goes unused.
    Ref<Shader>& shader = Shaders()[name];
    if (!shader) shader = MakeAsset<Shader>(name, std::move(recipe));
    return shader;
}

Ref<Shader> Shader::Find(const std::string& name) {
    // Looking up with `[]` instead would leave an empty entry behind for an unknown name.
    const auto found = Shaders().find(name);
    return found == Shaders().end() ? nullptr : found->second;
}

bool Shader::IsSupported() const {
    // Without a device there is nothing to test the effect on, so the shader counts as supported.
    return !Graphics::CanDraw() || Detail::Program::For(*this, Detail::Feature::Flat).IsValid();
}

}  // namespace Engine
