/*
 * Sets the Immortal flag on the player's current body while the power-up is active, and clears it
 * when the effect ends or he changes body. Activation and the step hook share one routine that
 * compares the current body with the remembered one, so a change is noticed at the next step.
 */
#include "game/economy/power_ups/GameItemIronSkin.h"

#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"

namespace Game::Items {

using namespace Engine;
using Character::CharacterController::PlayerManager;

void GameItemIronSkin::Activate() {
    GameItemPowerUp::Activate();
    GuardCurrentBody();
}

void GameItemIronSkin::Deactivate() {
    GameItemPowerUp::Deactivate();
    LetGo();
}

void GameItemIronSkin::EachStep() {
    // The base step may call Deactivate when the time runs out, so isActive is asked after it;
    // asked before, the flag could be set again on a body just let go.
    GameItemPowerUp::EachStep();
    // The robot suit, or a restart after death, puts him into another body while this runs.
    if (isActive()) GuardCurrentBody();
}

void GameItemIronSkin::GuardCurrentBody() {
    const auto players = PlayerManager::Instance();
    const Ref<Character::CharacterController::HitEntity> body = players ? players->Player : nullptr;
    if (body == guarded) return;
    // LetGo works on guarded, so the old body must be released before the new one is stored.
    LetGo();
    guarded = body;
    if (guarded) guarded->Immortal = true;
}

void GameItemIronSkin::LetGo() {
    if (guarded) guarded->Immortal = false;
    guarded = nullptr;
}

}  // namespace Game::Items
