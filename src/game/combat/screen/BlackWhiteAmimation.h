#pragma once

#include "engine/core/Component.h"

/// Fades an image to black and white and back, also while the game is paused.
class BlackWhiteAmimation : public Engine::Component {
public:
    float speed = 1.0f;  ///< Per second.

    void SetBlackWhite(bool value) { targetFactor = value ? 1.0f : 0.0f; }
    void EachFrame() override;

private:
    float targetFactor = 0.0f;
};
