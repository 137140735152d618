/*
 * Swaps the banner's picture for landscape-left or portrait; the other two orientations, or a
 * missing image component, leave it unchanged.
 */
#include "game/services/promotion/OfflineAdsBanner.h"

#include "engine/ui/Image.h"

void OfflineAdsBanner::SetOrientation(ScreenOrientation orientation) {
    const auto image = GetComponent<Engine::Gui::Image>();
    if (!image) return;
    if (orientation == ScreenOrientation::LandscapeLeft) image->Sprite = Land;
    if (orientation == ScreenOrientation::Portrait) image->Sprite = Port;
}
