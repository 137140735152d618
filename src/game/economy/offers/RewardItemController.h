#pragma once

#include "engine/core/Component.h"

/// Draws a new reward when the offer pops up, and restarts its countdown when it closes.
class RewardItemController : public Engine::Component {
public:
    void WhenEnabled() override;
    void WhenDisabled() override;
};
