/*
 * Finds the blur settings and the material, then applies the material with a grid sized by
 * strength. Setup must have returned true before Execute, which uses both unchecked.
 */
#include "game/combat/screen/BlurRenderPass.h"

#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/Shader.h"
#include "game/combat/screen/BlurSettings.h"

using namespace Engine;

namespace {

constexpr float SamplesPerStrength = 3.0f;

}  // namespace

bool BlurRenderPass::Setup() {
    blurSettings = Effects::Volume::Find<BlurSettings>();
    if (!blurSettings || !blurSettings->IsActive()) return false;
    // Created once and kept; while the shader can't be found, each Setup tries again.
    if (!material) {
        if (const auto shader = Shader::Find("PostProcessing/Blur")) material = Material::Create(shader);
    }
    return static_cast<bool>(material);
}

void BlurRenderPass::Execute(Picture& picture) {
    // A strength of 2.5 gives 7.5, rounded up to 8 and made odd as 9.
    const float strength = blurSettings->strength.Value();
    // Odd, so that the grid has a middle.
    const int gridSize = Math::CeilToInt(strength * SamplesPerStrength) | 1;
    material->SetFloat("_GridSize", static_cast<float>(gridSize));
    material->SetFloat("_Spread", strength);
    picture.Apply(material);
}
