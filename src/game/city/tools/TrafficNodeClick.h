/*
 * Carries the two chosen nodes and the link being prepared from one call to the next.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/city/roads/NodeLink.h"

namespace Game::Traffic {
class Node;
}  // namespace Game::Traffic

/// Authoring: links and unlinks two road nodes.
class TrafficNodeClick : public Engine::Component {
public:
    bool isWork = false;
    Engine::Ref<Game::Traffic::Node> sourceNode;
    Engine::Ref<Game::Traffic::Node> linkedNode;
    bool sourceNodeIsSet = false;
    bool linkedNodeIsSet = false;
    // Stored in the source's NodeLinks by CreateLink, then reset to defaults with the selection.
    Game::Traffic::NodeLink newLink;

    void CreateLink();
    void ClearSources();
    void DeleteLink();
};
