#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/controls/actions/ContextualAction.h"
#include "game/controls/actions/ContextualActionTrigger.h"

namespace Kr::Scripts {

class KrCharacter;

/// Turns the press, hold and release of one control into the hero's actions.
class ContextualActionProcessor : public Engine::Referent {
public:
    struct ActionTriggerState {
        bool keyIsDown = false;
        bool ignoreKeyUp = false;
        float timeDown = 0.0f;  ///< Game time.

        void ResetOnTrigger();
    };

    bool enabled = true;

    ContextualActionProcessor() = default;
    ContextualActionProcessor(Engine::Ref<KrCharacter> hero, std::vector<ContextualActionTrigger> list);

    const std::vector<ContextualActionTrigger>& Triggers() const { return triggers; }
    void SetTriggers(std::vector<ContextualActionTrigger> list);
    void ProcessEvent_InputTrigger();
    void ProcessEvent_InputRelease();

private:
    void CacheActions();
    /// Runs the action of one trigger if it is willing. An action that does not run lets the event go on.
    ContextualAction::Propagation TryAction(int index);
    /// Tries the run of triggers of one condition that starts at `first`, until one of them stops the event.
    ContextualAction::Propagation TryActionsFrom(int first, ContextualActionTrigger::TriggeringCondition condition);

    Engine::Routine HoldDownTimer();

    ActionTriggerState state;
    Engine::Ref<KrCharacter> character;
    bool haveHoldDownConditionInList = false;
    int holdDownIndex = -1;
    float holdDownTimeThreshold = 0.0f;
    Engine::RoutineHandle currentHoldAction;
    int firstReleaseConditionIndex = -1;
    std::vector<ContextualActionTrigger> triggers;
    std::vector<std::shared_ptr<ContextualAction>> cachedActions;
};

}  // namespace Kr::Scripts
