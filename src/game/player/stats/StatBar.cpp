/*
 * Draws a stat as a slider with an optional label, and blinks when the stat changes. New amounts
 * arrive through UpdateDisplayValue, which may also open the stamina offer; changes arrive through
 * OnChanged, which starts the blink. Parts that are not assigned are looked up on the object or
 * its children.
 */
#include "game/player/stats/StatBar.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "game/ui/menus/UIGame.h"
#include "game/ui/styling/PaletteColor.h"

using namespace Engine;

namespace Game::Character::Stats {
namespace {

constexpr double OfferBelow = 0.8;
constexpr float FullAmount = 300.0f;
constexpr const char* BlinkTrigger = "Blink";

}  // namespace

Ref<StatBar> StatBar::Instance() {
    return lastBar;
}

void StatBar::WhenAwake() {
    lastBar = this;
    if (DoSetColor) ColourFill();
    FindBlinkParts();
    // The base call registers this display and starts its repeated redraw, so it must stay.
    CharacterStatDisplay::WhenAwake();
}

void StatBar::WhenEnabled() {
    // Blink sets the flag only once the image is known, so the image can be read here. Its tint
    // already holds the colour of the delayed blink.
    if (std::exchange(delayedBlink, false)) Blink(blinkingImage->Tint);
}

void StatBar::ColourFill() {
    if (!Slider() || !slider->FillBox) {
        Log::Error("Can't set the color because fillRect is null");
        return;
    }
    fillImage = slider->FillBox->GetComponent<Gui::Image>();
    if (fillImage) {
        fillImage->Tint = BarColor->Color();
    } else {
        Log::Error("Can't set the color because can't find Image");
    }
}

void StatBar::FindBlinkParts() {
    if (!BlinkingAnimator) BlinkingAnimator = GetComponentInChildren<Animator>();
    if (!BlinkingAnimator) {
        Log::Error("Can't find blinkingAnimator");
        return;
    }
    blinkingImage = BlinkingAnimator->GetComponent<Gui::Image>();
    if (!blinkingImage) Log::Error("Can't find blinkingImage");
}

Ref<Gui::Slider> StatBar::Slider() {
    // The search runs once; if it fails, later calls return null without logging again.
    if (slider || std::exchange(sliderWasSought, true)) return slider;
    slider = GetComponent<Gui::Slider>();
    if (!slider) {
        Log::Error("Can't find Slider");
        SetEnabled(false);
    }
    return slider;
}

void StatBar::UpdateDisplayValue() {
    dx = Math::Clamp01(current / max);
    if (!Slider()) return;
    // With 150 of 300 and a fillAmountPercent of 1 the slider is set to 0.5, which is below
    // OfferBelow and brings up the offer.
    slider->SetValue(fillAmountPercent * dx);
    if (text) text->Text = fmt::format("{}/{}", Math::TruncateToInt(current), Math::TruncateToInt(max));
    if (slider->Value() <= OfferBelow && !show) OfferStamina();
}

void StatBar::OfferStamina() {
    show = true;
    if (const auto screen = UI::UIGame::Instance(); screen && screen->pn_stamina) screen->pn_stamina->SetActive(true);
    CountDown();
}

// Delayed calls rather than a routine, because the bar is hidden along with the HUD.
void StatBar::CountDown() {
    CallLater(1, [this] {
        // Each call takes one second off. From 3 the calls leave 2, 1 and 0, and the third clears
        // show.
        if (--timeshow > 0) {
            CountDown();
        } else {
            show = false;
        }
    });
}

void StatBar::OnChanged(float /*amount*/) {
    if (DoBlink) BlinkInOwnColor();
}

void StatBar::BlinkInOwnColor() {
    Blink(BarColor ? BarColor->Color() : Color::White);
}

void StatBar::Blink(Color color) {
    if (!BlinkingAnimator || !blinkingImage) return;
    if (DoSetColor) blinkingImage->Tint = color.WithAlpha(0);
    if (IsActiveAndEnabled()) {
        // A trigger is set only on an active bar; otherwise the blink waits for WhenEnabled.
        BlinkingAnimator->SetTrigger(BlinkTrigger);
    } else {
        delayedBlink = true;
    }
}

void StatBar::BlinkRed() {
    Blink(Color::Red);
}

void StatBar::BlinkGreen() {
    Blink(Color::Green);
}

void StatBar::Full() {
    // The maximum is passed too, so the clamp in SetCurrent cannot cut the amount.
    CharacterStatDisplay::Instance()->Setup(FullAmount, FullAmount);
}

}  // namespace Game::Character::Stats
