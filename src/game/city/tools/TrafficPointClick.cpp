/*
 * Finds the tool in the scene and undoes its latest work, using tmpArray as a stack whose back is
 * the newest node.
 */
#include "game/city/tools/TrafficPointClick.h"

#include "engine/core/Log.h"
#include "game/city/roads/Node.h"

using namespace Engine;
using Game::Traffic::Node;

Ref<TrafficPointClick> TrafficPointClick::Instance() {
    if (!instance) instance = FindInScenes<TrafficPointClick>();
    if (!instance) Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return instance;
}

void TrafficPointClick::CtrlZ() {
    if (tmpArray.empty()) return;
    DestroyNow(tmpArray.back());
    tmpArray.pop_back();
    // The node before the removed one is now last; its parent's name decides which chain continues
    // from it.
    if (tmpArray.empty() || !tmpArray.back()->Parent()) return;

    const auto node = tmpArray.back()->GetComponent<Node>();
    const std::string& group = tmpArray.back()->Parent()->Name();
    if (group == "VehicleNodes") CarsNode = node;
    if (group == "PedestrianNodes") PedestrainNode = node;
}

void TrafficPointClick::ClearLastLinks() {
    // Clears the links that start at this node; links held by other nodes stay.
    if (!tmpArray.empty()) tmpArray.back()->GetComponent<Node>()->NodeLinks.clear();
}
