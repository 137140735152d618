/*
 * Runs the rating box from opening to thanks. OpenRateBox resets the box and takes an input block,
 * StarBox reports each choice to SetStar, Submit swaps the form for thanks and starts the store
 * review for five stars, and OK fades the box out and gives the block back. The box is reused, so
 * Restore has to undo whatever the other methods and their unfinished tweens have changed.
 */
#include "game/economy/rating/RateBox.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/economy/rating/StarBox.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "packages/services/Review.h"

using namespace Engine;
using Kr::Scripts::GlobalVariables;

namespace {

constexpr int BestRating = 5;
// Ratings of 1 to 3 get the text that asks what is wrong, 4 and 5 the cheerful one.
constexpr int BestLowRating = 3;

// Seconds.
constexpr float PanelFadeTime = 0.5f;
constexpr float GrowTime = 0.5f;
constexpr float TextFadeTime = 0.3f;
constexpr float ThanksFadeTime = 0.6f;
constexpr float FormFadeTime = 0.15f;
constexpr float WaitAfterReview = 2.0f;

/// Fades the label out, and in again with another text. Stopping the result keeps the old text.
Tween::Handle CrossFade(Ref<Gui::Label> label, const std::string& text) {
    // A fade-in left from an earlier change would pull the alpha up against the new fade-out.
    Tween::StopTarget(label);
    // The text changes only at zero alpha, so the swap is not seen. The lambda copies the string
    // because it runs long after the caller's reference may have gone.
    return Tween::Fade(label, 0, TextFadeTime).OnComplete([label, text] {
        label->Text = text;
        Tween::Fade(label, 1, TextFadeTime);
    });
}

// Meant for a step that is done: logs its error, if it has one, and tells the caller to give up.
bool HasFailed(const Services::ReviewStep& step) {
    if (step.Error == Services::ReviewError::NoError) return false;
    Log::Info("In_App_Review - {}", EnumName(step.Error));
    return true;
}

}  // namespace

void RateBox::OpenRateBox() {
    // The panel stays active until its closing fade ends, so a call during that fade is refused
    // too. Without this check a second call would take a second input block.
    if (rated || panel->Object().IsActiveInScene()) return;
    Restore();
    // Cleared before the panel becomes active, so that it fades in from nothing.
    panel->Alpha = 0;
    panel->Object().SetActive(true);
    Tween::FadeGroup(panel, 1, PanelFadeTime);
    isOpen = true;
    ++GlobalVariables::blockInput;
}

void RateBox::Restore() {
    // Nothing can change the texts before the box first opens.
    if (!std::exchange(firstTextsKept, true)) {
        firstTitle = title->Text;
        firstDescription = des->Text;
    }
    // Zero means that no star is chosen yet, which lets SetStar change the texts for a first low
    // rating.
    lastStar = 0;
    // A fade-out left running would put its own text over the restored one when it completes.
    desTextFadeTween.Stop();
    titleTextFadeTween.Stop();
    for (const auto& label : {title, des}) {
        Tween::StopTarget(label);
        label->Tint.a = 1;
    }
    title->Text = firstTitle;
    des->Text = firstDescription;

    const auto box = Gui::Rectangle::Of(Object());
    Tween::StopTarget(box);
    box->SetSizeDelta({box->SizeDelta().x, smallBoxHeight});
    const auto form = textBox->GetComponent<Gui::CanvasGroup>();
    // The fade that Submit starts ends by deactivating textBox, which could otherwise hide the
    // form after a reopening.
    Tween::StopTarget(form);
    form->Alpha = 1;
    textBox->SetActive(false);
    submitbtn->SetActive(false);
    okBtn->SetActive(false);
    Tween::StopTarget(thanksImage);
    thanksImage->Tint.a = 0;
    thanksImage->Object().SetActive(false);

    const auto stars = starBox->GetComponent<Gui::CanvasGroup>();
    Tween::StopTarget(stars);
    stars->Alpha = 1;
    // Submit turned this off to keep the rating from changing after it was sent.
    stars->BlocksPointer = true;
    starBox->Clear();
}

// Can be called again as the player changes the rating. The texts change only when the choice
// crosses between low and high: from none to 2 shows the low text, 2 to 3 leaves it, 3 to 4 shows
// the high one, and 4 to 5 leaves that.
void RateBox::SetStar(int star) {
    const auto box = Gui::Rectangle::Of(Object());
    Tween::SizeDelta(box, {box->SizeDelta().x, bigBoxHeight}, GrowTime);
    textBox->SetActive(true);
    submitbtn->SetActive(true);

    const bool wasHigh = lastStar > BestLowRating;
    if (star <= BestLowRating && (lastStar == 0 || wasHigh)) {
        ChangeTexts("Feedback is appreciated!",
                    "Please let us know what’s wrong so we could improve the game’s quality!");
    } else if (star > BestLowRating && !wasHigh) {
        ChangeTexts("AWESOME!!!", "Please let us know how we can improve your experience!");
    }
    // Stored last, since the test above needs the previous choice.
    lastStar = star;
}

void RateBox::ChangeTexts(const std::string& newTitle, const std::string& newDescription) {
    desTextFadeTween.Stop();
    titleTextFadeTween.Stop();
    desTextFadeTween = CrossFade(des, newDescription);
    titleTextFadeTween = CrossFade(title, newTitle);
}

// Leaves only the thanks and the OK button. The form and the stars fade out first, and the form is
// deactivated when its fade ends.
void RateBox::Submit() {
    ChangeTexts("THANK YOU!", "Your satisfaction is our joy!");
    thanksImage->Object().SetActive(true);
    Tween::Fade(thanksImage, 1, ThanksFadeTime);
    submitbtn->SetActive(false);
    Tween::FadeGroup(textBox->GetComponent<Gui::CanvasGroup>(), 0, FormFadeTime).OnComplete([box = textBox] {
        box->SetActive(false);
    });
    okBtn->SetActive(true);

    const auto stars = starBox->GetComponent<Gui::CanvasGroup>();
    stars->BlocksPointer = false;
    Tween::FadeGroup(stars, 0, FormFadeTime);
    // Lower ratings never reach the store's review.
    if (lastStar == BestRating) RateAndReview();
}

void RateBox::RateAndReview() {
    StartRoutine(StartTheReview());
}

void RateBox::OK() {
    // The button can still be pressed while the box fades.
    if (!std::exchange(isOpen, false)) return;
    Tween::FadeGroup(panel, 0, PanelFadeTime).OnComplete([group = panel] { group->Object().SetActive(false); });
    // A restart clears every block while the box is up; it must not leave the counter below zero.
    GlobalVariables::ReleaseInputBlock();
    // Only five stars stop later openings; after a lower rating the box can ask again.
    rated = lastStar == BestRating;
}

// Waits for the request to finish before launching, because the launch needs its result. An error
// in the request ends the routine, and the box itself does not wait for any of this.
Routine RateBox::StartTheReview() {
    Log::Info("In_App_Review - {}", TypeName(typeid(Services::Review)));
    const auto request = Services::Review::Request();
    co_await Until([request] { return request->IsDone; });
    if (HasFailed(*request)) co_return;

    const auto launch = Services::Review::Launch(*request);
    co_await Until([launch] { return launch->IsDone; });
    if (!HasFailed(*launch)) co_await Seconds(WaitAfterReview);
}
