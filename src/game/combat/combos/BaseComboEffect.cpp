/*
 * Turns combo events into plain buff starts and stops, optionally setting the stack count from the
 * combo first, and gives effects their way to the player.
 */
#include "game/combat/combos/BaseComboEffect.h"

#include "game/player/body/PlayerManager.h"

using namespace Engine;

void ComboManager::BaseComboEffect::StartEffect(const ComboInfo& comboInfo) {
    if (MultAsStackCount) currStacks = comboInfo.ComboMultiplier;
    StartEffect();
}

void ComboManager::BaseComboEffect::StopEffect(const ComboInfo& /*comboInfo*/) {
    StopEffect();
}

Ref<Game::Character::CharacterController::Player> ComboManager::BaseComboEffect::Hero() {
    return Game::Character::CharacterController::PlayerManager::Instance()->Player;
}
