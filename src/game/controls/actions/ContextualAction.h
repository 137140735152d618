#pragma once

#include <functional>
#include <string>

#include "game/controls/actions/ContextualActionTrigger.h"

namespace Kr::Scripts {

/// Something that the hero can be asked to do, with the test of whether he can now.
struct ContextualAction {
    enum class Propagation {
        StopPropagation,
        ContinuePropagation,
        StopPropagationForAllSuccessiveEvents,  ///< Also skips the hold and the release of this press.
    };

    using CanPerformActionDelegate = std::function<bool(ContextualActionTrigger::TriggeringCondition)>;
    using PerformActionDelegate = std::function<Propagation(ContextualActionTrigger::TriggeringCondition)>;

    std::string actionName;
    CanPerformActionDelegate canPerformAction;
    PerformActionDelegate performAction;
};

}  // namespace Kr::Scripts
