/*
 * Puts a warning on a timed panel, or in a toast when no display is found.
 */
#include "packages/quests/AlertDisplay.h"

#include "engine/system/Toast.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Quests {

void AlertDisplay::ShowAlert(const std::string& text) {
    if (const auto display = FindInScenes<AlertDisplay>()) {
        display->Show(text);
    } else {
        Toast::Show(text);
    }
}

void AlertDisplay::Show(const std::string& text) {
    Label->Text = text;
    Panel->SetActive(true);
    // Without this, the timer of an earlier alert would hide the new one too soon.
    CancelDelayedCalls();
    CallLater(Duration, [this] { Panel->SetActive(false); });
}

}  // namespace Quests
