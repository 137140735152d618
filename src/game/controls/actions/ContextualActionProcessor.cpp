/*
 * Runs a character's named actions on the press, hold and release of a control, following an
 * ordered list of triggers. A press tries the press triggers from the head of the list, then
 * starts a timer for the hold. A release stops that timer and tries the release triggers. An
 * action that stops all successive events sets ignoreKeyUp, which silences the rest of that press.
 * Press triggers must come first and release triggers must stand together, because a run ends at
 * the first trigger of another condition.
 */
#include "game/controls/actions/ContextualActionProcessor.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/player/hero/KrCharacter.h"

namespace Kr::Scripts {

using namespace Engine;

using Propagation = ContextualAction::Propagation;
using Condition = ContextualActionTrigger::TriggeringCondition;

void ContextualActionProcessor::ActionTriggerState::ResetOnTrigger() {
    keyIsDown = true;
    ignoreKeyUp = false;
    timeDown = Time::Now();
}

ContextualActionProcessor::ContextualActionProcessor(Ref<KrCharacter> hero, std::vector<ContextualActionTrigger> list)
    : character(hero) {
    SetTriggers(std::move(list));
}

void ContextualActionProcessor::SetTriggers(std::vector<ContextualActionTrigger> list) {
    triggers = std::move(list);
    // Cached actions match triggers by index, so a new list must empty the cache; the next press
    // refills it.
    cachedActions.clear();
    haveHoldDownConditionInList = false;
    firstReleaseConditionIndex = -1;
    for (int i = 0; i < SizeOf(triggers); ++i) {
        if (triggers[i].trigger == Condition::InputReleased && firstReleaseConditionIndex < 0)
            firstReleaseConditionIndex = i;
        // The last hold trigger in the list wins, whereas for releases the first index is kept, as
        // the start of a run.
        if (triggers[i].trigger != Condition::InputHeldDown) continue;
        haveHoldDownConditionInList = true;
        holdDownIndex = i;
        holdDownTimeThreshold = triggers[i].floatParam;
    }
}

void ContextualActionProcessor::ProcessEvent_InputTrigger() {
    currentHoldAction.Stop();
    if (!enabled) return;
    state.ResetOnTrigger();
    if (cachedActions.empty()) CacheActions();

    state.ignoreKeyUp =
        TryActionsFrom(0, Condition::InputTriggered) == Propagation::StopPropagationForAllSuccessiveEvents;
    if (haveHoldDownConditionInList && !state.ignoreKeyUp) currentHoldAction = character->StartRoutine(HoldDownTimer());
}

void ContextualActionProcessor::ProcessEvent_InputRelease() {
    currentHoldAction.Stop();
    if (!enabled || state.ignoreKeyUp || firstReleaseConditionIndex < 0) return;
    TryActionsFrom(firstReleaseConditionIndex, Condition::InputReleased);
}

Routine ContextualActionProcessor::HoldDownTimer() {
    co_await Seconds(holdDownTimeThreshold);
    // Both flags are read again because they may have changed during the wait.
    if (!enabled || state.ignoreKeyUp) co_return;
    state.ignoreKeyUp = TryAction(holdDownIndex) == Propagation::StopPropagationForAllSuccessiveEvents;
}

void ContextualActionProcessor::CacheActions() {
    for (const ContextualActionTrigger& entry : triggers) {
        // A failed lookup is stored as null to keep the indexes aligned, and TryAction passes over
        // it.
        cachedActions.push_back(character->GetContextualAction(entry.actionName, false));
        if (cachedActions.back()) continue;
        Log::Error("character[{0}] Can't find ContextualAction[{1}]", character->Object().Name(), entry.actionName);
    }
}

Propagation ContextualActionProcessor::TryAction(int index) {
    // A release before the first press finds the cache empty and runs nothing.
    const auto action = index < SizeOf(cachedActions) ? cachedActions[index] : nullptr;
    if (!action) return Propagation::ContinuePropagation;
    const Condition condition = triggers[index].trigger;
    // Only a press runs an action that has no test.
    const bool willing =
        action->canPerformAction ? action->canPerformAction(condition) : condition == Condition::InputTriggered;
    return willing ? action->performAction(condition) : Propagation::ContinuePropagation;
}

Propagation ContextualActionProcessor::TryActionsFrom(int first, Condition condition) {
    for (int i = first; i < SizeOf(triggers) && triggers[i].trigger == condition; ++i) {
        const Propagation result = TryAction(i);
        if (result != Propagation::ContinuePropagation) return result;
    }
    return Propagation::ContinuePropagation;
}

}  // namespace Kr::Scripts
