/*
 * Runs the money side of one game, from opening through stake and outcome to prize. StartMiniGame
 * creates the live game and notes the player's money, PayBetAndStart takes the stake and starts a
 * play, and a derived class judges the announced outcome and reports it through SetGambleState,
 * which pays a win. Money mirrors the purse while the game is open, and its changes are announced
 * to listeners.
 */
#include "game/minigames/framework/GambleManager.h"

#include "engine/core/Log.h"
#include "game/minigames/framework/BetManager.h"
#include "game/minigames/framework/Currency.h"
#include "game/minigames/framework/Gamble.h"
#include "game/minigames/framework/PayTable.h"

namespace Code::Game::Gambles {

using namespace Engine;

namespace {

/// High above the city, in front of where the menu puts the camera.
constexpr Vec3 StagePosition{0.0f, 300.0f, 3.4f};
constexpr float StageYaw = 180.0f;

}  // namespace

void GambleManager::WhenEnabled() {
    Gamble::OnGambleCombinationDefined.Add(this, &GambleManager::OnGambleCombinationDefined);
    currentGambleState = GambleState::Gambling;
}

void GambleManager::WhenDisabled() {
    if (MinigameUi) MinigameUi->SetActive(false);
    ReleaseGamble();
    Gamble::OnGambleCombinationDefined.RemoveAll(this);
}

void GambleManager::StartMiniGame() {
    // If the manager sits under this object, activating it subscribes the manager to outcomes
    // before the game exists.
    MinigameUi->SetActive(true);
    // Opening again while a game is live keeps that game.
    if (!GambleInst) GambleInst = AcquireGamble();
    Money = Currency::GetValue();
}

Ref<Gamble> GambleManager::AcquireGamble() {
    return Instantiate(gamble, StagePosition, Quat::FromEuler(0.0f, StageYaw, 0.0f));
}

void GambleManager::ReleaseGamble() {
    // Destroys the whole scene object, not just the Gamble component on it.
    if (GambleInst) Destroy(GambleInst->Object());
    GambleInst = nullptr;
}

void GambleManager::PayBetAndStart() {
    const int bet = Table()->betManager->GetCurrentBetValue();
    if (Money < bet) {
        Log::Info("Game Over!");
        return;
    }
    // A closed game cannot be played, so it must not take the stake.
    if (!GambleInst) return;

    // The stake is taken and the state set before the game starts, so a game that settles within
    // StartGambling adds its prize to the reduced sum and its final state is not overwritten.
    Currency::SubtractValue(bet);
    Money -= bet;
    CallEvent(Money);
    SetGambleState(GambleState::Gambling);
    GambleInst->StartGambling();
}

void GambleManager::SetGambleState(GambleState state) {
    if (!GambleInst) return;
    switch (state) {
        case GambleState::Gambling:
            Log::Info("Gambling...");
            break;
        case GambleState::Pause:
            Log::Info("Paused");
            break;
        case GambleState::Win:
            Log::Info("You win");
            // Paying comes before the state event, so listeners to a win already find the prize
            // and the new money.
            PayPrize();
            break;
        case GambleState::Lose:
            Log::Info("You lose");
            break;
    }
    currentGambleState = state;
    OnGambleStateChanged.Raise(state);
}

void GambleManager::PayPrize() {
    const int moneyBefore = Currency::GetValue();
    Currency::Prize = Table()->CurrentPrize();
    Currency::AddValue(Currency::Prize);
    // Adds what the purse really gained, since AddValue saturates: 47 short of the int limit, a
    // prize of 100 adds only 47.
    Money += Currency::GetValue() - moneyBefore;
    CallEvent(Money);
}

}  // namespace Code::Game::Gambles
