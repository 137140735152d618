#pragma once

#include "engine/core/Component.h"

namespace Game::Particles {

/// Puts its object away some time after it is enabled.
class DelayedDisableObject : public Engine::Component {
public:
    float Delay = 0.0f;       ///< Seconds.
    bool returnPool = false;  ///< Pool the object rather than deactivate it.

    void WhenEnabled() override { delayTimer = Delay; }
    void EachFrame() override;

private:
    float delayTimer = 0.0f;
};

}  // namespace Game::Particles
