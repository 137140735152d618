/*
 * Hands a press on to the mark that Init stored, so Init must come first.
 */
#include "game/ui/minimap/MarkButton.h"

#include "game/ui/minimap/MarkForMiniMap.h"

namespace Game::MiniMap {

using namespace Engine;

void MarkButton::OnMarkClick() {
    mark->MarckOnClick();
}

}  // namespace Game::MiniMap
