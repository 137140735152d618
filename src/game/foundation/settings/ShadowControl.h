#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Stops the renderers on and below its object from casting shadows.
class ShadowControl : public Engine::Component {
public:
    void WhenStarted() override;
};

}  // namespace Kr::Scripts
