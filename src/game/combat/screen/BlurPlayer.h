/*
 * Writes the pulse's value into the current blur intensity, where the last one stays afterwards.
 */
#pragma once

#include "game/combat/screen/PostEffectPulse.h"
#include "packages/effects/PostProcessing.h"

/// A pulse of blur.
class BlurPlayer : public PostEffectPulse {
protected:
    void Show(float blurIntensity) override { Effects::PostProcessing::Current().BlurIntensity = blurIntensity; }
};
