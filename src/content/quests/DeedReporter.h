#pragma once

#include "engine/core/Component.h"

namespace Game::Character::CharacterController {
struct KillEvent;
}

namespace Content {

/// Tells the daily missions what the hero has done. The game's own messages would not do: they also speak of other
/// people's fights, and of money that was spent.
class DeedReporter : public Engine::Component {
public:
    static constexpr const char* FightWon = "Fight won";
    static constexpr const char* MoneyGained = "Money gained";

    void WhenStarted() override;

private:
    void OnKill(const Game::Character::CharacterController::KillEvent& kill);
    void OnMoneyChanged(int newBalance);

    int balance = 0;
};

}  // namespace Content
