#pragma once

#include "game/combat/screen/PostEffectPulse.h"

/// A pulse of glow, played only at graphics level 1.
class Bloom : public PostEffectPulse {
protected:
    float Intensity = 0.0f;
};
