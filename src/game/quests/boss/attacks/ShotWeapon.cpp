/*
 * Deals the damage for shots that explode, measuring from the shot's own position to the player's.
 */
#include "game/quests/boss/attacks/ShotWeapon.h"

#include "game/player/body/PlayerManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/interaction/PlayerInteractionsManager.h"

namespace Game::Mission::Boss {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::PlayerManager;

void ShotWeapon::Blast(Character::CharacterController::DamageType type, float damage, float radius) const {
    const Vec3 player = PlayerInteractionsManager::Instance()->GetPlayerPosition();
    // Damage does not fade with distance: for a radius of 5, a player at 4.9 metres takes all of
    // it and one at 5 none.
    if (Vec3::Distance(player, Object().Position()) >= radius) return;
    // There may be no player to hit at the moment.
    if (const auto target = PlayerManager::Instance()->PlayerAsTarget())
        target->OnHit(type, nullptr, damage, player, Vec3::Zero);
}

}  // namespace Game::Mission::Boss
