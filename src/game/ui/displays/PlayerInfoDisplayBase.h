#pragma once

#include "engine/core/Component.h"
#include "game/player/progress/PlayerInfoType.h"

namespace Game::UI {

/// Base of the widgets that follow one of the player's counters.
class PlayerInfoDisplayBase : public Engine::Component {
public:
    void OnChangeValue(int newValue);

    void WhenStarted() override;

protected:
    virtual Game::Character::PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;

    int InfoValue = 0;
};

}  // namespace Game::UI
