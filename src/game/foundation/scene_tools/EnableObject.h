#pragma once

#include "engine/core/Component.h"

/// Hides the pause button while it is enabled.
class EnableObject : public Engine::Component {
public:
    void WhenEnabled() override;
    void WhenDisabled() override;
};
