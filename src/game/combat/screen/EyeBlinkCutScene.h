/*
 * Writes the pulse's value into the current vignette blink, where the last one stays afterwards.
 */
#pragma once

#include "game/combat/screen/PostEffectPulse.h"
#include "packages/effects/PostProcessing.h"

/// A blink of the eyes.
class EyeBlinkCutScene : public PostEffectPulse {
protected:
    void Show(float closure) override { Effects::PostProcessing::Current().VignetteBlink = closure; }
};
