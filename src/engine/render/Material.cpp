/*
 * Keeps a material's texture slots and keywords beside the values of its property block. Getters
 * and setters reach a slot by different ways: reading an unknown name gives shared defaults and
 * adds nothing, while writing to one creates its slot.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace Engine {

Ref<Material> Material::Create(Ref<Engine::Shader> shader, Color color) {
    const Ref<Material> material = MakeAsset<Material>(shader ? shader->AssetName() : std::string());
    material->Shader = shader;
    material->SetMainColor(color);
    return material;
}

Ref<Material> Material::Create(const std::string& shaderName, Color color) {
    return Create(Shader::Find(shaderName), color);
}

std::string Material::ShaderName() const {
    return Shader ? Shader->AssetName() : std::string();
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    return Slot(name).Picture;
}

void Material::SetTexture(std::string_view name, Ref<Texture> value) {
    EditSlot(name).Picture = value;
}

Vec2 Material::TextureOffset(std::string_view name) const {
    return Slot(name).Offset;
}

void Material::SetTextureOffset(std::string_view name, Vec2 value) {
    EditSlot(name).Offset = value;
}

Vec2 Material::TextureScale(std::string_view name) const {
    return Slot(name).Scale;
}

void Material::SetTextureScale(std::string_view name, Vec2 value) {
    EditSlot(name).Scale = value;
}

void Material::SetKeyword(const std::string& keyword, bool on) {
    if (on) {
        keywords.insert(keyword);
    } else {
        keywords.erase(keyword);
    }
}

const Material::TextureSlot& Material::Slot(std::string_view name) const {
    // Static, because a reference to it is returned. It reads as no picture, offset zero and scale
    // one.
    static const TextureSlot unset;
    const auto found = std::ranges::find(textures, name, &TextureSlot::Name);
    return found == textures.end() ? unset : *found;
}

// The reference holds only until another slot is added, since the vector may move; the setters use
// it at once.
Material::TextureSlot& Material::EditSlot(std::string_view name) {
    const auto found = std::ranges::find(textures, name, &TextureSlot::Name);
    // A new slot starts with the defaults, so an offset can be set before its texture, in either
    // order.
    return found == textures.end() ? textures.emplace_back(TextureSlot{std::string(name)}) : *found;
}

}  // namespace Engine
