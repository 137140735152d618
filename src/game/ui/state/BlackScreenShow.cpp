/*
 * Waits for the shared TeleportState flag, then shows a black image, holds it and fades it out.
 */
#include "game/ui/state/BlackScreenShow.h"

#include <utility>

#include "engine/ui/Image.h"
#include "game/economy/offers/InteractivePanelContainer.h"

using namespace Engine;

namespace {

constexpr float BlackSeconds = 2;
constexpr float FadePerFrame = 0.006f;

}  // namespace

void BlackScreenShow::EachFrame() {
    // Reading the flag also clears it, so one request starts one fade.
    if (!std::exchange(InteractivePanelContainer::TeleportState, false)) return;
    BlackScreen->Object().SetActive(true);
    StartRoutine(Fade());
}

Routine BlackScreenShow::Fade() {
    co_await Seconds(BlackSeconds);
    // From full alpha this takes 167 frames, about 2.8 seconds at 60 frames a second.
    while (BlackScreen->Tint.a > 0) {
        BlackScreen->Tint.a -= FadePerFrame;
        co_await NextFrame();
    }
    // Restores full black for the next teleport, just before the image is switched off.
    BlackScreen->Tint.a = 1;
    InteractivePanelContainer::TeleportState = false;
    BlackScreen->Object().SetActive(false);
}
