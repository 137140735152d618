/*
 * Adds a link from one chosen node to another, or removes the source's newest link. Linking clears
 * the selection, while deleting keeps it, so repeated deletes work backwards through the links.
 */
#include "game/city/tools/TrafficNodeClick.h"

#include "engine/core/Log.h"
#include "game/city/roads/Node.h"

using namespace Engine;

void TrafficNodeClick::CreateLink() {
    if (!sourceNode || !linkedNode) return;
    // Only the target is filled in here; whatever else newLink holds goes along.
    newLink.Link = linkedNode;
    sourceNode->NodeLinks.push_back(newLink);
    Log::Info("New link added in: {} to: {}", sourceNode->Object().Name(), linkedNode->Object().Name());
    ClearSources();
}

void TrafficNodeClick::ClearSources() {
    sourceNode = linkedNode = nullptr;
    sourceNodeIsSet = linkedNodeIsSet = false;
    newLink = {};
}

void TrafficNodeClick::DeleteLink() {
    if (!sourceNode) return;
    if (sourceNode->NodeLinks.empty()) {
        Log::Info("{} don't have links.", sourceNode->Object().Name());
        return;
    }
    sourceNode->NodeLinks.pop_back();
    Log::Info("Last link in: {}was been deleted.", sourceNode->Object().Name());
}
