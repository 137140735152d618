/*
 * Two events drive the light: a change of winning row switches it by comparing indexes, and the
 * game state can only put it out. While it is lit, each frame replaces the tint with a gradient
 * colour.
 */
#include "game/minigames/views/CombinationHighlighter.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/minigames/framework/CombinationManager.h"
#include "game/minigames/framework/GambleManager.h"

namespace Code::Game::Gambles {

using namespace Engine;

void CombinationHighlighter::WhenEnabled() {
    CombinationManager::OnCurrentWinnerCombinationChanged.Add(this, &CombinationHighlighter::FollowWinner);
    GambleManager::OnGambleStateChanged.Add(this, &CombinationHighlighter::FollowState);
}

void CombinationHighlighter::WhenDisabled() {
    CombinationManager::OnCurrentWinnerCombinationChanged.RemoveAll(this);
    GambleManager::OnGambleStateChanged.RemoveAll(this);
    Light(false);
}

void CombinationHighlighter::EachFrame() {
    if (!winIndex) return;
    time += Time::UnscaledDelta();
    image->Tint = colorAnimation.Evaluate(time);
    // The overshoot is dropped: a time of 1.02 is still evaluated, and then the pulse restarts
    // from 0.
    if (time > 1.0f) time = 0.0f;
}

void CombinationHighlighter::FollowState(GambleState state) {
    // Settled states other than Lose keep the light on, so a winning row pulses until the next
    // round begins.
    if (!IsSettled(state) || state == GambleState::Lose) Light(false);
}

void CombinationHighlighter::Light(bool won) {
    winIndex = won;
    if (image) image->Tint = won ? onColor : offColor;
}

}  // namespace Code::Game::Gambles
