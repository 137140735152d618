#pragma once

#include "engine/core/Component.h"

/// Moves its object under the combo manager on start.
class CombosPlaceholder : public Engine::Component {
public:
    void WhenStarted() override;
};
