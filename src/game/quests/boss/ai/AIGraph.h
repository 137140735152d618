#pragma once

#include "engine/core/Ref.h"
#include "packages/graph/NodeGraph.h"

namespace Game::Mission::Boss::AI {

class State;

/// A boss's states and the ways between them.
class AIGraph : public Graph::NodeGraph {
public:
    Engine::Ref<State> m_StartState;
};

}  // namespace Game::Mission::Boss::AI
