/*
 * Connects the particles to the flight of the player that PlayerManager supplies. The super-fly
 * events start and stop them, and the player's enable and disable events also stop them. The
 * inherited WhenDestroyed calls UnsetTriggerEvent, which takes the four subscriptions back.
 */
#include "game/combat/visuals/VFXTriggerableOnFly.h"

#include "game/player/body/AnimationController.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;

void VFXTriggerableOnFly::WhenStarted() {
    // The events report only later changes, so a player who is already flying has to be caught
    // here.
    if (PlayerManager::Instance()->DefaulPlayer()->IsFlying()) StartVFX();
    SetTriggerEvent();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    const auto mover = PlayerManager::Instance()->DefaulAnimationController();
    mover->StartSuperFlyEvent.Add(this, &TriggerableVFX::StartVFX);
    mover->StopSuperFlyEvent.Add(this, &TriggerableVFX::StopVFX);
    const auto hero = PlayerManager::Instance()->DefaulPlayer();
    hero->PlayerDisableEvent.Add(this, &TriggerableVFX::StopVFX);
    hero->PlayerEnableEvent.Add(this, &TriggerableVFX::StopVFX);
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    // The manager may be gone by the time this object is destroyed, so it is searched for and its
    // parts are checked.
    const auto manager = FindInScenes<PlayerManager>();
    if (!manager) return;
    if (const auto mover = manager->DefaulAnimationController()) {
        mover->StartSuperFlyEvent.RemoveAll(this);
        mover->StopSuperFlyEvent.RemoveAll(this);
    }
    if (const auto hero = manager->DefaulPlayer()) {
        hero->PlayerDisableEvent.RemoveAll(this);
        hero->PlayerEnableEvent.RemoveAll(this);
    }
}
