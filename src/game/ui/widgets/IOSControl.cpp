/*
 * Shows messages on one label and hides it again by a delayed call; the first instance to awake
 * survives scene changes.
 */
#include "game/ui/widgets/IOSControl.h"

#include "engine/ui/Label.h"

using namespace Engine;

void IOSControl::ShowMessage(const std::string& msg) {
    constexpr float ShowTime = 1;
    textNoti->Text = msg;
    textNoti->Object().SetActive(true);
    // Drops the hide still pending from an earlier message, which would otherwise cut this one
    // short.
    CancelDelayedCalls();
    CallLater(ShowTime, [this] { textNoti->Object().SetActive(false); });
}

void IOSControl::WhenAwake() {
    if (instance) {
        Destroy(this);
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
}
