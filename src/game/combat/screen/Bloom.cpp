/*
 * Writes the pulse into the current bloom settings, with a lowered threshold so that more of the
 * picture glows.
 */
#include "game/combat/screen/Bloom.h"

#include "game/foundation/settings/PanelSetting.h"
#include "packages/effects/PostProcessing.h"

using namespace Engine;
using Effects::PostProcessing;

namespace {

constexpr int GlowingGraphicsLevel = 1;
constexpr float PulseThreshold = 0.8f;

}  // namespace

void Bloom::Play(Vec3 position, float intensity) {
    // At other levels no tween starts, so neither Show nor Finish runs.
    if (Kr::Scripts::PanelSetting::currentIndexSetting == GlowingGraphicsLevel)
        PostEffectPulse::Play(position, intensity);
}

void Bloom::Show(float intensity) {
    PostProcessing::Current().BloomIntensity = intensity;
    PostProcessing::Current().BloomThreshold = PulseThreshold;
}

// Sets fixed values, not those from before the pulse.
void Bloom::Finish() {
    PostProcessing::Current().BloomIntensity = 0;
    PostProcessing::Current().BloomThreshold = 1;
}
