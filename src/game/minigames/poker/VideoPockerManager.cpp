/*
 * Splits a round into two moves with `step`: the first combination reported only pauses the game,
 * and the second is checked against the pay table. The Pause state makes the next move a draw
 * instead of a new paid deal.
 */
#include "game/minigames/poker/VideoPockerManager.h"

#include "game/minigames/poker/CardCombinationManager.h"

namespace Code::Game::Gambles::Pocker {

using namespace Engine;

void VideoPockerManager::WhenEnabled() {
    GambleManager::WhenEnabled();
    // A step left at Draw would settle the next deal at once, with no draw.
    step = Step::Deal;
}

void VideoPockerManager::MakeAMove() {
    if (GetCurrentGambleState() == GambleState::Pause) {
        ContinueMiniGameProcess();
    } else {
        StartMiniGameProcess();
    }
}

void VideoPockerManager::ContinueMiniGameProcess() {
    SetGambleState(GambleState::Gambling);
    GambleInst->ContinueGambling();
}

Ref<PayTable> VideoPockerManager::Table() const {
    return CardCombinationManager::Instance();
}

void VideoPockerManager::OnGambleCombinationDefined(ICombination& combination) {
    auto* hand = dynamic_cast<Cards::CardCombination*>(&combination);
    if (!hand) return;

    // The dealt hand is not looked up in the pay table.
    if (step == Step::Deal) {
        SetGambleState(GambleState::Pause);
        step = Step::Draw;
    } else {
        const bool won = CardCombinationManager::Instance()->CheckCombination(*hand);
        SetGambleState(won ? GambleState::Win : GambleState::Lose);
        step = Step::Deal;
    }
}

}  // namespace Code::Game::Gambles::Pocker
