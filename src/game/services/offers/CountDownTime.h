/*
 * Declares a panel whose two claim buttons share one cooldown. The state decides whether EachFrame
 * counts down, and the remaining time decides when the state goes back to free.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/services/offers/StateCountDown.h"

/// The panel of free gems and money, with a countdown after each claim.
class CountDownTime : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> textTime;

    void OnClickGem();
    void OnClickMoney();
    void SetState(StateCountDown state) { currentState = state; }
    void SetTimePass(float timePass);
    static void ToMinuteSecond(std::string& text, float totalSecond);

    void WhenEnabled() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDisabled() override;

private:
    void OnClaimed(int amount, const std::string& currency);

    // Seconds left; ends slightly below zero.
    float infinityRemainingTime = 0.0f;
    // Cooldown length in seconds, read from the remote config at each enabling.
    int time = 0;
    std::string lastUpdateTimeString;
    StateCountDown currentState = StateCountDown::free;
    // Buffer for the label's text, rewritten on each counting frame.
    std::string stringBuilder;
};
