#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "game/player/stats/CharacterStatDisplay.h"

namespace Velmo::CustomizableUI {
class PaletteColor;
}

namespace Game::Character::Stats {

/// Shows a stat as a bar that blinks when it changes.
class StatBar : public CharacterStatDisplay {
public:
    bool DoSetColor = false;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> BarColor;
    float fillAmountPercent = 1.0f;  ///< The slider's value when the stat is full.
    Engine::Ref<Engine::Gui::Image> fillImage;
    Engine::Ref<Engine::Gui::Slider> slider;
    bool DoBlink = true;
    Engine::Ref<Engine::Animator> BlinkingAnimator;
    Engine::Ref<Engine::Gui::Label> text;
    Engine::Ref<Engine::Gui::Image> blinkingImage;
    int timeshow = 60;  ///< Seconds until the stamina offer may show again.

    /// The bar that woke last.
    static Engine::Ref<StatBar> Instance();

    Engine::Ref<Engine::Gui::Slider> Slider();
    void Blink(Engine::Color color);
    void BlinkInOwnColor();
    void BlinkRed();
    void BlinkGreen();
    /// Shows a full display; the stat itself stays as it is.
    void Full();
    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;

    void WhenAwake() override;
    void WhenEnabled() override;

private:
    void ColourFill();
    void FindBlinkParts();
    void OfferStamina();
    void CountDown();

    static inline Engine::Ref<StatBar> lastBar;

    bool delayedBlink = false;
    float dx = 0.0f;  ///< The filled fraction.
    bool show = false;
    bool sliderWasSought = false;
};

}  // namespace Game::Character::Stats
