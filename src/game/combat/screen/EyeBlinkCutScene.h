#pragma once

#include "game/combat/screen/PostEffectPulse.h"

/// A blink of the eyes.
class EyeBlinkCutScene : public PostEffectPulse {
protected:
    float blurIntensity = 0.0f;
};
