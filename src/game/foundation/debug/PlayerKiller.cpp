#include "game/foundation/debug/PlayerKiller.h"

#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/damage/HitEntity.h"

using namespace Engine;

void PlayerKiller::WhenAwake() {
    KillButton->SetActive(Application::IsDebugBuild());
}

void PlayerKiller::EachFrame() {
    if (Input::Pressed(KillKey)) KillPlayer();
}

// A killing blow on a hero in body armour only takes the armour, so his health goes first, and so does that of his
// seat at the wheel or of his body lying down, which pass the blow on to him: the blow then finds no health left and
// he dies, and the armour and the plates that he owns stay his.
void PlayerKiller::KillPlayer() {
    const auto players = Game::Character::CharacterController::PlayerManager::Instance();
    const auto target = players->PlayerAsTarget();
    players->Player->Health->Set(0);
    target->Health->Set(0);
    target->Die();
}
