#pragma once

#include "game/combat/screen/PostEffectPulse.h"

/// A pulse of glow, played only at graphics level 1.
class Bloom : public PostEffectPulse {
public:
    void Play(Engine::Vec3 position, float intensity) override;

protected:
    void Show(float intensity) override;
    void Finish() override;
};
