#pragma once

#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

/// The option that shows or hides the quest arrow.
class QwestArrowToggle : public Engine::Component {
public:
    void Toggle(bool isChecked);
};

}  // namespace Game::GlobalComponent::Qwest
