/*
 * Gives a graphic a material made from m_Shader while the effect is enabled. WhenEnabled checks
 * the graphic and the shader, builds the material and calls Initialize; EachFrame then lets the
 * subclass write its values through UpdateShader. WhenDisabled destroys the material, so each
 * enabling builds a new one.
 */
#include "game/ui/effects/UISpriteColorBase.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Graphic.h"

using namespace Engine;

namespace {

void CopyTiling(const Material& from, Material& to, std::string_view texture) {
    to.SetTextureOffset(texture, from.TextureOffset(texture));
    to.SetTextureScale(texture, from.TextureScale(texture));
}

void CopyLook(const Material& from, Material& to) {
    if (from.HasKeyword("PIXELSNAP_ON")) {
        to.SetFloat("PixelSnap", 1);
        to.SetKeyword("PIXELSNAP_ON", true);
    }
    to.SetMainColor(from.MainColor());
    CopyTiling(from, to, Material::MainTextureName);
    if (from.HasKeyword("_BumpMap")) CopyTiling(from, to, "_BumpMap");
}

}  // namespace

void UISpriteColorBase::WhenEnabled() {
    // The dynamic type is used, so a UIColorShine names its material "UISprite/UIColorShine".
    const std::string effect = ShortTypeName(typeid(*this));
    uispriteRenderer = GetComponent<Gui::Graphic>();
    if (!uispriteRenderer) {
        Log::Warning("'{}' without UISpriteRenderer, disabled.", effect);
    } else if (!m_Shader) {
        Log::Warning("Failed to load '{0}', {1} disabled.", "Shader", effect);
    } else if (!m_Shader->IsSupported()) {
        Log::Warning("Shader '{0}' not supported, {1} disabled.", "Shader", effect);
    } else {
        CreateMaterial("UISprite/" + effect);
        Initialize();
        return;
    }
    // Reached only when a check failed; switching off keeps EachFrame from running without the
    // effect's material.
    SetEnabled(false);
}

void UISpriteColorBase::CreateMaterial(const std::string& name) {
    ownMaterial = Material::Create(m_Shader);
    ownMaterial->SetAssetName(name);
    // The former look must be copied before the next line replaces the material.
    if (uispriteRenderer->Material) CopyLook(*uispriteRenderer->Material, *ownMaterial);
    uispriteRenderer->Material = ownMaterial;
}

void UISpriteColorBase::EachFrame() {
    if (uispriteRenderer && uispriteRenderer->Material) UpdateShader();
}

void UISpriteColorBase::WhenDisabled() {
    if (uispriteRenderer && uispriteRenderer->Material && uispriteRenderer->Material->AssetName() != "UI/Default")
        uispriteRenderer->Material = nullptr;
    Destroy(ownMaterial);
}
