#pragma once

#include "game/combat/screen/PostEffectPulse.h"

/// A pulse of blur.
class BlurPlayer : public PostEffectPulse {
protected:
    float blurIntensity = 0.0f;
};
