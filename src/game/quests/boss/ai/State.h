#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "packages/graph/Node.h"

namespace Game::Mission::Boss {
class Action;
class Decision;
}  // namespace Game::Mission::Boss

namespace Game::Mission::Boss::AI {

/// What a boss does for a while, and when it moves on.
class State : public Graph::Node {
public:
    struct Connection {};

    /// A missing target keeps the current state. The targets follow the named output ports.
    struct Transition {
        Engine::Ref<Game::Mission::Boss::Decision> decision;
        Engine::Ref<State> trueState;
        std::string truePortName;
        Engine::Ref<State> falseState;
        std::string falsePortName;
    };

    Connection enter;
    std::vector<Engine::Ref<Game::Mission::Boss::Action>> actions;
    std::vector<Transition> transitions;
    Engine::Color sceneGizmoColor{0.5f, 0.5f, 0.5f, 1.0f};

    Engine::Ref<Engine::Referent> GetValue(const Graph::Port& port) override;
    void OnCreateConnection(const Graph::Port& from, const Graph::Port& to) override;
    void OnRemoveConnection(const Graph::Port& port) override;

private:
    void ResolveTransitions();
};

}  // namespace Game::Mission::Boss::AI
