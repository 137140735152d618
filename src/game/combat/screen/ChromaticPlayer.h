/*
 * Writes the pulse's value into the current chromatic aberration, where the last one stays
 * afterwards.
 */
#pragma once

#include "game/combat/screen/PostEffectPulse.h"
#include "packages/effects/PostProcessing.h"

/// A pulse of colour fringing.
class ChromaticPlayer : public PostEffectPulse {
protected:
    void Show(float intensity) override { Effects::PostProcessing::Current().ChromaticAberration = intensity; }
};
