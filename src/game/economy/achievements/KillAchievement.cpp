/*
 * Counts kills whose killer is the Player. A victim that is a VehicleStatus is left out, so
 * destroying a vehicle adds nothing, whatever its faction.
 */
#include "game/economy/achievements/KillAchievement.h"

#include "game/player/body/Player.h"
#include "game/vehicles/damage/VehicleStatus.h"

using namespace Engine;
using namespace Game::Character::CharacterController;

void KillAchievement::Init() {
    StartOver(ACHIEVTARGERT);
}

void KillAchievement::NpcKilledEvent(Vec3 /*position*/, Game::Factions::Faction /*npcFaction*/, Ref<HitEntity> victim,
                                     Ref<HitEntity> killer) {
    if (killer.Is<Player>() && !victim.Is<Game::Vehicle::VehicleStatus>()) CountOne();
}
