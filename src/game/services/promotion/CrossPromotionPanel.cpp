/*
 * Runs a banner that slides in from the top edge, stays a while and slides back, as a cycle of
 * timed states. On start the panel copies its settings from the config, or deactivates its object
 * if it may not run. Each frame then counts one timer down on unscaled time, moves to the next
 * state when it runs out, and places the rectangle from the state and the time left.
 */
#include "game/services/promotion/CrossPromotionPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/system/Links.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/services/promotion/CrossPromoConfig.h"

using namespace Engine;
using enum CrossPromotionPanel::CrossPromotionPanelState;

void CrossPromotionPanel::WhenStarted() {
    ConfigurePanel();
}

void CrossPromotionPanel::ConfigurePanel() {
    rectTransform = GetComponent<Gui::Rectangle>();
    if (rectTransform) {
        SetUpRectTransform();
        if (!config) Log::Error("No config file");
    } else {
        Log::Error("Can't find RectTransform");
    }
    // ShowPromo is tested before completeness, so a promotion that is switched off logs no missing
    // fields.
    showPromo = rectTransform && config && config->ShowPromo && config->CheckConfigCompleteness();
    if (!showPromo) {
        Object().SetActive(false);
        return;
    }

    durabilityOfPromo = config->DurabilityOfPromo;
    // The timer counts in seconds, so 5 minutes become 300.
    frequencyOfPromo = config->FrequencyOfPromoInMinutes * 60;
    promoLink = config->PromoLink;
    if (imageComponent) imageComponent->Sprite = config->GameIconSprite;
    if (textComponent) textComponent->Text = config->PromotionText;
    SwitchState(IsHidden);
}

void CrossPromotionPanel::SetUpRectTransform() {
    // The height is read before the anchors change, because it is needed for the new size. A
    // height of 100 puts the centre at 50 when hidden and at -50 when shown.
    const float height = rectTransform->Height();
    rectTransform->SetPivot(Gui::At::Centre);
    rectTransform->SetAnchors(Gui::At::TopLeft, Gui::At::TopRight);
    rectTransform->SetSizeDelta({0, height});
    hideYPos = height / 2;
    showYPos = -hideYPos;
    rectPos = {0, hideYPos};
    rectTransform->SetAnchoredPosition(rectPos);
}

void CrossPromotionPanel::EachFrame() {
    if (!showPromo) return;
    timer -= Time::UnscaledDelta();
    if (timer <= 0) NextState();
    PanelAnimation();
}

void CrossPromotionPanel::NextState() {
    switch (currentState) {
        case IsHidden:
            return SwitchState(IsGoingToShow);
        case IsGoingToShow:
            return SwitchState(IsShown);
        case IsShown:
            return SwitchState(IsGoingToHide);
        case IsGoingToHide:
            return SwitchState(IsHidden);
        case None:
            return;
    }
}

void CrossPromotionPanel::SwitchState(CrossPromotionPanelState state) {
    // Asking for the current state again changes nothing, so repeated calls do not restart its
    // timer.
    if (state == currentState) return;
    currentState = state;
    if (state == IsHidden) timer = frequencyOfPromo;
    if (state == IsShown) timer = durabilityOfPromo;
    if (state == IsGoingToShow || state == IsGoingToHide) timer = animationDuration;
    currentStateFullDuration = timer;
}

void CrossPromotionPanel::PanelAnimation() {
    // The timer falls from the full duration to 0, so progress climbs from 0 to 1: with 1 second
    // in all and 0.25 left it is 0.75.
    const float progress = Math::InverseLerp(currentStateFullDuration, 0, timer);
    float shown = currentState == IsShown ? 1.0f : 0.0f;
    if (currentState == IsGoingToShow) shown = progress;
    if (currentState == IsGoingToHide) shown = 1 - progress;
    rectPos.y = Math::Lerp(hideYPos, showYPos, shown);
    rectTransform->SetAnchoredPosition(rectPos);
}

void CrossPromotionPanel::GoToLink() {
    Links::Open(promoLink);
    HidePromo();
}

void CrossPromotionPanel::HidePromo() {
    SwitchState(IsGoingToHide);
}
