/*
 * Follows the state of the play between enabling and disabling: a settled state opens the panel
 * and the way out and goes on to the result view, and a win also starts a delayed sound.
 */
#include "game/minigames/views/UiGambleManager.h"

#include "engine/audio/AudioSource.h"
#include "game/minigames/framework/GambleManager.h"
#include "game/minigames/views/ViewGambleResult.h"

namespace Code::Game::Gambles::UI {

using namespace Engine;

void UiGambleManager::WhenEnabled() {
    GambleManager::OnGambleStateChanged.Add(this, &UiGambleManager::FollowState);
    // FollowState runs only on a change, so the button is shown here without waiting for one.
    viewBackButton->SetActive(true);
}

void UiGambleManager::WhenDisabled() {
    GambleManager::OnGambleStateChanged.RemoveAll(this);
    if (viewGambleBG) viewGambleBG->SetActive(false);
}

void UiGambleManager::FollowState(GambleState state) {
    const bool settled = IsSettled(state);
    viewGambleBG->SetActive(settled);
    viewBackButton->SetActive(settled);
    if (settled) viewGambleResult->ShowResult(state);
    if (state == GambleState::Win) StartRoutine(PlayCoins());
}

Routine UiGambleManager::PlayCoins() {
    co_await RealSeconds(coinsSoundDelay);
    coinsSound->Play();
}

}  // namespace Code::Game::Gambles::UI
