/*
 * Searches a list of links from its end for the one that leads to a given node.
 */
#include "game/city/roads/NodeHelper.h"

#include <algorithm>

#include "game/city/roads/Node.h"
#include "game/city/roads/NodeLink.h"

namespace Game::Traffic {

using namespace Engine;

const NodeLink* NodeHelper::FindLink(const std::vector<NodeLink>& links, Ref<Node> node) {
    const auto found =
        std::find_if(links.rbegin(), links.rend(), [&](const NodeLink& link) { return link.Link == node; });
    // The pointer leads into the caller's vector, so it must not be kept once that vector grows,
    // shrinks or is destroyed.
    return found == links.rend() ? nullptr : &*found;
}

}  // namespace Game::Traffic
