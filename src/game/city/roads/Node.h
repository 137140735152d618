#pragma once

#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/city/roads/NodeLink.h"

namespace Game::Traffic {

/// A point of the road graph as it is authored.
class Node : public Engine::Component {
public:
    int LineCount = 1;                                          ///< Lanes each way.
    float SpeedLimit = std::numeric_limits<float>::infinity();  ///< km/h.
    float DebugSize = 10;
    Engine::Color DebugColor{1, 1, 0, 0.5f};
    std::vector<Engine::Ref<Node>> Links;  ///< The older form, converted before baking.
    std::vector<NodeLink> NodeLinks;

    std::vector<Engine::Ref<Node>> GetLinkedNodesList() const;
    float GetSpaceLineWidthToNode(Engine::Ref<Node> node) const;
};

}  // namespace Game::Traffic
