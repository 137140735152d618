#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Engine::Detail {

/// What one variant of a shader does. Each is a macro of the same name in the shader source.
namespace Feature {
enum : unsigned {
    Flat = 1 << 0,        ///< Positions are screen pixels.
    Silhouette = 1 << 1,  ///< One plain colour: for shadows and outlines.
    Skinned = 1 << 2,
    Textured = 1 << 3,
    StaticShadows = 1 << 4,
    MovingShadows = 1 << 5,
    Greyed = 1 << 6,
    // These follow from the shader's recipe.
    Lit = 1 << 7,
    Glossy = 1 << 8,
    Fogged = 1 << 9,
    Additive = 1 << 10,
    HasEffect = 1 << 11,
};
}  // namespace Feature

/// Texture units.
namespace Unit {
enum : int { Main, StaticShadows, MovingShadows, Loading, FirstForEffects };
}  // namespace Unit

enum class Attribute : unsigned { Position, Uv, Tint, NormalAndBone };

/// Lays out one attribute of the bound vertex array. Unsigned bytes read as 0 to 1.
void DescribeAttribute(Attribute attribute, int count, unsigned type, int stride, std::size_t offset);

/// One compiled variant of a shader.
class Program {
public:
    /// The places of the engine's own uniforms; -1 where the variant has none.
    struct Uniforms {
        int Poses, Tint, UvPlacement, Gloss, ScreenScale, ScreenShift, Grey, Time;
    };

    Program(const Shader& shader, unsigned features);
    Program(const Program&) = delete;
    ~Program();

    /// Compiled at the first request.
    static const Program& For(const Shader& shader, unsigned features);

    /// A program that failed to compile has said so in the log, and must not be used.
    bool IsValid() const { return valid; }
    const Uniforms& Use() const;
    /// Gives the effect its values. Either source may be null.
    void FillEffect(const Material* material, const PropertyBlock* overrides) const;

private:
    struct EffectUniform {
        std::string Name;
        int Place = -1;
        unsigned Type = 0;
    };

    void FindUniforms();

    unsigned name = 0;
    bool valid = false;
    Uniforms uniforms{};
    std::vector<EffectUniform> effectUniforms;
};

}  // namespace Engine::Detail
