#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/render/DeviceCopy.h"

namespace Engine {

enum class Blending {
    Opaque,  ///< Blends all the same while the material's colour has an opacity below 1.
    Alpha,
    Additive,
};

/// A way of colouring surfaces. The base colour is vertex colour x material colour x texture.
///
/// An effect is GLSL ES 3.00 that defines `vec4 Effect(vec4 color, vec2 uv)`, which gets that colour after lighting.
/// Its `float`, `vec2`, `vec4` and `sampler2D` uniforms whose names start with "_" come from the material. It may read
/// `_MainTex` and `Time` (real seconds). In the overlay and in a full-screen pass only the effect counts.
///
///     Shader::Define("UI/Faded", {.Effect = "uniform float _Fade;"
///                                           "vec4 Effect(vec4 color, vec2 uv) { return color * _Fade; }"});
struct ShaderRecipe {
    bool Lit = true;
    Blending Blend = Blending::Opaque;
    bool Glossy = false;  ///< Mirrors the sky by the material's "_Paint_Smooth".
    bool TwoSided = false;
    bool Fogged = true;
    bool OnTop = false;  ///< Shows through whatever stands before it.
    int Detail = 0;      ///< See `Quality::ShaderDetailLimit`.
    std::string Effect = {};
};

/// A named recipe. Built in are "Diffuse" and "VertexLit" (lit), "Unlit", "Sprite" (unlit, blended, two-sided),
/// "Additive" (the same, adding light), "Sky" and "UI/Default".
class Shader : public Asset {
public:
    explicit Shader(ShaderRecipe shaderRecipe = {}) : recipe(std::move(shaderRecipe)) {}

    /// A name that is already defined keeps its first recipe.
    static Ref<Shader> Define(const std::string& name, ShaderRecipe recipe);
    /// Empty for an unknown name.
    static Ref<Shader> Find(const std::string& name);

    const ShaderRecipe& Recipe() const { return recipe; }
    /// False only when there is a graphics device and it refuses the effect.
    bool IsSupported() const;

    const DeviceCopy& OnDevice() const { return onDevice; }

private:
    ShaderRecipe recipe;
    DeviceCopy onDevice;
};

}  // namespace Engine
