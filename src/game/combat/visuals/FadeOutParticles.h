#pragma once

#include "engine/core/Component.h"

namespace Game::Particles {

/// Counts down a delay and then a fade.
class FadeOutParticles : public Engine::Component {
public:
    float DelayBeforeFade = 0.0f;  ///< Seconds.
    float StartedFadeProgress = 1.0f;
    float minEmission = 0.0f;
    float maxEmission = 0.0f;

    void WhenEnabled() override;
    void EachFrame() override;

private:
    float delayTimer = 0.0f;
    float fadeOutProgress = 0.0f;
};

}  // namespace Game::Particles
