/*
 * Ties a trigger volume to the HUD button of one game. The game is looked up by index at the
 * start; entering dresses the button and binds it to this trigger, and leaving unbinds and hides
 * it.
 */
#include "game/minigames/entry/EnterGambleButton.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/minigames/framework/GambleManager.h"

namespace Code::Game::Gambles::UI {

using namespace Engine;

namespace {

bool IsHero(Ref<Collider> collider) {
    return collider && collider->Object().Tag() == "Player";
}

}  // namespace

void EnterGambleButton::WhenStarted() {
    // Takes a copy of the entry, so later changes to the manager's list do not reach this trigger.
    // An index outside the list throws.
    miniGame = MinigameManager::Instance()->GetMiniGameByIndex(miniGameIndex);
    button = miniGame.MiniGameButton()->GetComponent<Gui::Button>();
}

void EnterGambleButton::WhenTriggerEnters(Ref<Collider> other) {
    if (!IsHero(other)) return;
    miniGame.GetImage()->Sprite = miniGame.GetSprite();
    // Unbinding first keeps a second entry without an exit between them from starting the game
    // twice per click.
    button->Clicked.RemoveAll(this);
    button->Clicked.Add(this, &EnterGambleButton::StartMiniGame);
    miniGame.MiniGameButton()->SetActive(true);
}

void EnterGambleButton::WhenTriggerExits(Ref<Collider> other) {
    if (!IsHero(other)) return;
    button->Clicked.RemoveAll(this);
    miniGame.MiniGameButton()->SetActive(false);
}

void EnterGambleButton::StartMiniGame() {
    miniGame.GetGamble()->StartMiniGame();
}

}  // namespace Code::Game::Gambles::UI
