/*
 * Keeps each transition's stored targets in step with the graph's connections. Any connection made
 * or removed reruns the whole pass, because the targets are copies of what the ports lead to and
 * would otherwise go stale.
 */
#include "game/quests/boss/ai/State.h"

namespace Game::Mission::Boss::AI {

using namespace Engine;

Ref<Referent> State::GetValue(const Graph::Port& port) {
    return port.ConnectedNode().As<State>();
}

void State::OnCreateConnection(const Graph::Port& /*from*/, const Graph::Port& /*to*/) {
    ResolveTransitions();
}

void State::OnRemoveConnection(const Graph::Port& /*port*/) {
    ResolveTransitions();
}

void State::ResolveTransitions() {
    for (Transition& transition : transitions) {
        const Graph::Port* whenTrue = FindPort(transition.truePortName);
        // Without a port of that name the transition stays as it is, its false target included.
        if (!whenTrue) continue;
        transition.trueState = whenTrue->ConnectedNode().As<State>();
        if (const Graph::Port* whenFalse = FindPort(transition.falsePortName))
            transition.falseState = whenFalse->ConnectedNode().As<State>();
    }
}

}  // namespace Game::Mission::Boss::AI
