/*
 * Passes both requests straight to PlayerManager, which must exist by then; the test keeps no
 * state of its own.
 */
#include "game/foundation/debug/PlayerSwitchTest.h"

#include "game/player/body/PlayerManager.h"

using Game::Character::CharacterController::PlayerManager;

void PlayerSwitchTest::StartTest() {
    PlayerManager::Instance()->SwitchPlayer(NewPlayerPref);
}

void PlayerSwitchTest::StopTest() {
    PlayerManager::Instance()->ResetPlayer();
}
