/*
 * Applies a crosshatch shader to each picture, feeding it a running clock, the line width and the
 * picture's size. The material is made on first use and destroyed on disabling.
 */
#include "game/combat/screen/PostEffectDrawingCrosshatch.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

using namespace Engine;

namespace Game::PostEffect {

namespace {

constexpr float ClockPeriod = 100.0f;  ///< Seconds.

}  // namespace

void PostEffectDrawingCrosshatch::WhenStarted() {
    // The width is shared, so the filter that starts last sets it for all of them.
    ChangeWidth = Width;
    ScShader = Shader::Find("PostEffect/Drawing_Crosshatch");
    if (ScShader && !ScShader->IsSupported()) SetEnabled(false);
}

void PostEffectDrawingCrosshatch::WhenDisabled() {
    DestroyNow(scMaterial);
}

void PostEffectDrawingCrosshatch::FilterPicture(Picture& picture) {
    if (!ScShader) return;
    timeX += Time::Delta();
    // Starts the clock over, which keeps the number handed to the shader small.
    if (timeX > ClockPeriod) timeX = 0;

    if (!scMaterial) scMaterial = Material::Create(ScShader);
    scMaterial->SetFloat("_TimeX", timeX);
    scMaterial->SetFloat("_Distortion", Width);
    scMaterial->SetVector("_ScreenResolution",
                          Vec4{static_cast<float>(picture.Width()), static_cast<float>(picture.Height()), 0, 0});
    picture.Apply(scMaterial);
}

}  // namespace Game::PostEffect
