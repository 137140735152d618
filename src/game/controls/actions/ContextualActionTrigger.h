#pragma once

#include <string>

namespace Kr::Scripts {

/// Names the action to try at one moment of a button press.
struct ContextualActionTrigger {
    enum class TriggeringCondition { InputTriggered, InputHeldDown, InputReleased, Other };

    std::string actionName;
    TriggeringCondition trigger = TriggeringCondition::InputTriggered;
    float floatParam = -1.0f;  ///< For a hold, its seconds.
};

}  // namespace Kr::Scripts
