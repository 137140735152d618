/*
 * Builds the consent form on a canvas of its own and hands the player's answer to the callback.
 * Both buttons and the Enter key end in `Answer`, which takes the form down first.
 */
#include "packages/services/ConsentForm.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "packages/services/Widgets.h"

using namespace Engine;

namespace Services {
namespace {

using namespace Widgets;

constexpr const char* Explanation =
    "The game can show short advertisements between activities, and offers rewards for watching them. Without them "
    "those rewards cannot be had.\n\nThe advertisements are made up. Nothing about you leaves this device.";

}  // namespace

void ConsentForm::Open(std::function<void(bool)> answered) {
    const auto form = MakeCanvas("Consent", 1)->AddComponent<ConsentForm>();
    form->whenAnswered = std::move(answered);
    form->Build();
}

// The sheet is 660 high, so its top edge is at 330; the band, 14 high and centred at 323, lies
// flush with it.
void ConsentForm::Build() {
    AddBackdrop(Object(), Ink.WithAlpha(0.8f));
    SceneObject& sheet = AddBox(Object(), "Form", {}, {1060, 660}, Paper)->Object();
    AddBox(sheet, "Band", {0, 323}, {1060, 14}, Accent);
    AddText(sheet, "May we show advertisements?", {0, 230}, {940, 80}, 52, Ink)->Bold = true;
    AddText(sheet, Explanation, {0, 15}, {900, 300}, 34, Muted);
    AddButton(sheet, "No, thanks", {-240, -230}, Muted)->Clicked.Add(this, [this] { Answer(false); });
    AddButton(sheet, "Allow", {240, -230}, Accent)->Clicked.Add(this, [this] { Answer(true); });
}

void ConsentForm::EachFrame() {
    // Needs both press and release on this form, so an Enter already held when it opens does not
    // give consent.
    if (WasStruck(Key::Enter)) Answer(true);
}

void ConsentForm::Answer(bool allowed) {
    // Gives the input back before the callback runs. The object lasts until the end of the frame,
    // so `whenAnswered` can still be called.
    Dismiss();
    whenAnswered(allowed);
}

}  // namespace Services
