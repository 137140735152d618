/*
 * Runs the current state's actions each frame, then follows the first transition whose answer
 * names a state.
 */
#include "packages/events/AiBrain.h"

#include <algorithm>
#include <stdexcept>

namespace Events {

void AiBrain::EnterState(const std::string& name) {
    const auto found = std::ranges::find(States, name, &State::Name);
    if (found == States.end()) throw std::invalid_argument("The brain has no state named " + name);
    current = static_cast<std::size_t>(found - States.begin());
}

void AiBrain::WhenEnabled() {
    current = 0;
}

void AiBrain::EachFrame() {
    if (States.empty() || !Owner) return;
    const State& state = States.at(current);
    // An action may call EnterState, yet this frame's transitions are still those of the old state
    // and can override it.
    for (const auto& act : state.Actions) act(*this);
    for (const Transition& transition : state.Transitions) {
        const std::string& next = transition.Decide(*this) ? transition.IfTrue : transition.IfFalse;
        if (!next.empty()) {
            EnterState(next);
            // The new state's actions first run next frame.
            return;
        }
    }
}

}  // namespace Events
