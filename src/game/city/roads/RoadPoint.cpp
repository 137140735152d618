/*
 * Finds the spacer width of the first link to a given point, compared by identity and not by
 * position, or 0 if there is none.
 */
#include "game/city/roads/RoadPoint.h"

namespace Game::Traffic {

using namespace Engine;

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint& point) const {
    for (const RoadLink& link : RoadLinks) {
        if (link.Link.lock().get() == &point) return link.SpacerLineWidth;
    }
    return 0;
}

}  // namespace Game::Traffic
