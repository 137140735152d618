#include "game/foundation/debug/PlayerKiller.h"

#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/damage/HitEntity.h"

using namespace Engine;

void PlayerKiller::WhenAwake() {
    KillButton->SetActive(Application::IsDebugBuild());
}

void PlayerKiller::EachFrame() {
    if (Input::Pressed(KillKey)) KillPlayer();
}

void PlayerKiller::KillPlayer() {
    Game::Character::CharacterController::PlayerManager::Instance()->PlayerAsTarget()->Die();
}
