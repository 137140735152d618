#pragma once

#include "engine/core/Ref.h"

namespace Game::Traffic {

class Node;

/// A road from one authored node to another.
struct NodeLink {
    Engine::Ref<Node> Link;
    float SpacerLineWidth = 0;  ///< Metres from the centre line to the first lane.
};

}  // namespace Game::Traffic
