/*
 * Reports the player's current stamina, cut to a whole number, when IsPlayer is set and an owner
 * was found on waking; otherwise the plain ammoCount.
 */
#include "game/combat/ammo/EnergyAmmoContainer.h"

#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"

using namespace Engine;

namespace Game::Weapons {

void EnergyAmmoContainer::WhenAwake() {
    if (IsPlayer) staminaOwner = Character::CharacterController::PlayerManager::Instance()->Player;
}

int EnergyAmmoContainer::GetAmmoCount() const {
    return IsPlayer && staminaOwner ? Math::TruncateToInt(staminaOwner->stats.stamina.Current) : ammoCount;
}

}  // namespace Game::Weapons
