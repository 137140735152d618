#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Events {

/// A state machine that acts for a body. Content supplies the actions and decisions, as functions that capture only
/// `Ref`s and values.
class AiBrain : public Engine::Component {
public:
    struct Transition {
        std::function<bool(AiBrain&)> Decide;
        // The states to go to. An empty name goes on to the next transition.
        std::string IfTrue;
        std::string IfFalse;
    };

    struct State {
        std::string Name;
        std::vector<std::function<void(AiBrain&)>> Actions;  ///< Run every frame.
        std::vector<Transition> Transitions;
    };

    std::vector<State> States;  ///< The first is entered on every enabling.
    Engine::Ref<Engine::SceneObject> Owner;

    /// Throws for an unknown name.
    void EnterState(const std::string& name);

    void WhenEnabled() override;
    void EachFrame() override;

private:
    std::size_t current = 0;
};

}  // namespace Events
