#pragma once

#include "game/combat/screen/PostEffectPulse.h"

/// A pulse of colour fringing.
class ChromaticPlayer : public PostEffectPulse {
protected:
    float Intensity = 0.0f;
};
