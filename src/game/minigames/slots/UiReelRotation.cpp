/*
 * Scrolls a strip of symbols by moving its panel, and wraps single symbols around so that the
 * strip seems endless.
 */
#include "game/minigames/slots/UiReelRotation.h"

#include "engine/math/Math.h"
#include "engine/ui/Rectangle.h"

namespace Code::Game::Gambles::SlotMachine {

using namespace Engine;

void UiReelRotation::WhenStarted() {
    for (const auto& image : {diamondUi, cherryUi, sevenUi, lemonUi, horseshoeUi, heartUi}) {
        // Homes are recorded before any turn moves the images, as wrapping and landing both start
        // from them.
        symbols.push_back({image, image->AnchoredPosition()});
    }
}

void UiReelRotation::Turn() {
    const Vec2 strip = scrollingPanel->AnchoredPosition() + Vec2{0.0f, static_cast<float>(rotationSpeed)};
    scrollingPanel->SetAnchoredPosition(strip);
    if (loopLength <= 0.0f) return;

    const float half = loopLength / 2;
    for (const Symbol& symbol : symbols) {
        // With a loop of 600, a strip at 350 and a home of 0, this gives 50 - 300 = -250; taking
        // off the strip's 350 puts the symbol at -600, one loop below home.
        const float inWindow = Math::Repeat(strip.y + symbol.Home.y + half, loopLength) - half;
        symbol.Image->SetAnchoredPosition({symbol.Home.x, inWindow - strip.y});
    }
}

void UiReelRotation::LandOn(int slotId) {
    scrollingPanel->SetAnchoredPosition({0.0f, -static_cast<float>(slotId)});
    for (const Symbol& symbol : symbols) symbol.Image->SetAnchoredPosition(symbol.Home);
}

}  // namespace Code::Game::Gambles::SlotMachine
