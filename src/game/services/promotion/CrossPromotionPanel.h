/*
 * Holds the state of a promotion banner that waits, slides in, stays and slides out. A single
 * timer serves all of these states, and showPromo keeps the frame update idle unless the setup has
 * succeeded.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

class CrossPromoConfig;

/// A banner for another game that slides in now and then.
class CrossPromotionPanel : public Engine::Component {
public:
    enum class CrossPromotionPanelState { None = -1, IsHidden, IsGoingToShow, IsShown, IsGoingToHide };

    Engine::Ref<Engine::Gui::Image> imageComponent;
    Engine::Ref<Engine::Gui::Label> textComponent;
    float animationDuration = 1.0f;  ///< Seconds.
    Engine::Ref<CrossPromoConfig> config;

    void GoToLink();
    void HidePromo();
    void SwitchState(CrossPromotionPanelState state);

    void WhenStarted() override;
    void EachFrame() override;

private:
    void ConfigurePanel();
    void SetUpRectTransform();
    void NextState();
    void PanelAnimation();

    bool showPromo = false;
    float durabilityOfPromo = 7.0f;
    float frequencyOfPromo = 300.0f;
    std::string promoLink;
    float timer = 0.0f;
    // What the timer was set to on entering the state; the progress of a slide is measured against
    // it.
    float currentStateFullDuration = 0.0f;
    // Starting from None makes the first switch to IsHidden count as a change, so that its timer
    // is set.
    CrossPromotionPanelState currentState = CrossPromotionPanelState::None;
    Engine::Ref<Engine::Gui::Rectangle> rectTransform;
    Engine::Vec2 rectPos;
    float hideYPos = 0.0f;
    float showYPos = 0.0f;
};
