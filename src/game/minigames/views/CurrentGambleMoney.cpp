/*
 * Keeps a label equal to the player's money by listening for changes while enabled.
 */
#include "game/minigames/views/CurrentGambleMoney.h"

#include "engine/ui/Label.h"
#include "game/minigames/framework/Currency.h"
#include "game/minigames/framework/GambleManager.h"

namespace Code::Game::Gambles {

void CurrentGambleMoney::WhenEnabled() {
    GambleManager::OnGambleMoneyChanged.Add(this, &CurrentGambleMoney::Show);
    // Changes made while this was disabled went unheard, so the label catches up here.
    Show(Currency::GetValue());
}

void CurrentGambleMoney::WhenDisabled() {
    GambleManager::OnGambleMoneyChanged.RemoveAll(this);
}

void CurrentGambleMoney::Show(int money) {
    text->Text = std::to_string(money);
}

}  // namespace Code::Game::Gambles
