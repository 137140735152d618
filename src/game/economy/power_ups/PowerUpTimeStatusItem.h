/*
 * Declares a display component that Init points at a power-up and that then refreshes itself from
 * its frame hook. It remembers the last minute and second written, so the label is formatted again
 * only when one of them changes.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Items {

class GameItemPowerUp;

/// The HUD tile that counts one power-up down.
class PowerUpTimeStatusItem : public Engine::Component {
public:
    // Must stay above the power-up's updateCD of 3 seconds, or the normal gap between two saves
    // would make the countdown jump.
    static constexpr float MaxTimeDiff = 4.0f;            ///< Seconds.
    static constexpr float DescriptionShowedTime = 3.0f;  ///< Seconds.

    Engine::Ref<Engine::Gui::Image> ShowedImage;
    Engine::Ref<Engine::Gui::Image> Filler;
    Engine::Ref<Engine::Gui::Label> TimerText;
    bool ShowDescriptionOnClick = false;

    Engine::Ref<GameItemPowerUp> CurrentPowerUp() const { return currentPowerUp; }
    void Init(Engine::Ref<GameItemPowerUp> displayedPowerUp);
    void ShowDescription();
    int GetRemainingMinutes() const;
    int GetRemainingSeconds() const;

    void EachFrame() override;

private:
    void ShowTimeLeft();

    float remainingTime = 0.0f;
    int lastRemMin = 0;
    int lastRemSec = 0;
    Engine::Ref<GameItemPowerUp> currentPowerUp;
};

}  // namespace Game::Items
