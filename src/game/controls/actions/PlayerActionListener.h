#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Kr::Scripts {

/// Raises a scene event when the player uses a named input action.
class PlayerActionListener : public Engine::Component {
public:
    std::string actionName;
    Engine::Event<> actionRaiseEvent;

    void WhenEnabled() override;
    void WhenDisabled() override;

    void WhenQuitting() override { quitting = true; }

private:
    bool quitting = false;
};

}  // namespace Kr::Scripts
