#pragma once

#include "engine/core/Component.h"

class UIColorBlackWhite;

/// Fades an image to black and white and back, also while the game is paused.
class BlackWhiteAmimation : public Engine::Component {
public:
    float speed = 1.0f;  ///< Per second.

    void SetBlackWhite(bool value) { targetFactor = value ? 1.0f : 0.0f; }
    void WhenEnabled() override;
    void EachFrame() override;

private:
    Engine::Ref<UIColorBlackWhite> m_UIColor;
    float targetFactor = 0.0f;
};
