#pragma once

#include <set>

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

/// A shader with its values. Renderers share a material, so a change shows on all of them; `CopyAsset` makes another.
class Material : public Asset, public PropertyBlock {
public:
    static constexpr std::string_view MainTextureName = "_MainTex";

    Ref<Engine::Shader> Shader;  ///< Empty draws as "Diffuse".
    /// Among blended surfaces, higher numbers are drawn later; equal ones from far to near.
    int DrawOrder = 0;

    /// Named after the shader.
    static Ref<Material> Create(Ref<Engine::Shader> shader, Color color = Color::White);
    static Ref<Material> Create(const std::string& shaderName, Color color = Color::White);

    /// Empty without a shader.
    std::string ShaderName() const;

    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }
    Ref<Texture> MainTexture() const { return GetTexture(MainTextureName); }
    void SetMainTexture(Ref<Texture> value) { SetTexture(MainTextureName, value); }

    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Texture> value);
    Vec2 TextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 value);
    Vec2 TextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 value);

    bool HasKeyword(const std::string& keyword) const { return keywords.contains(keyword); }
    void SetKeyword(const std::string& keyword, bool on);

private:
    struct TextureSlot {
        std::string Name;
        Ref<Texture> Picture = {};
        Vec2 Offset = Vec2::Zero;
        Vec2 Scale = Vec2::One;
    };

    const TextureSlot& Slot(std::string_view name) const;
    TextureSlot& EditSlot(std::string_view name);

    std::vector<TextureSlot> textures;
    std::set<std::string> keywords;
};

}  // namespace Engine
