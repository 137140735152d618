#pragma once

#include "content/combat/Weapons.h"
#include "content/people/Looks.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/fighting/ActionType.h"

namespace Content {

/// What a character is, apart from its looks.
struct Role {
    Game::Factions::Faction Faction = Game::Factions::Faction::Civilian;
    Game::Enemy::ActionType Temper = Game::Enemy::ActionType::Coward;
    WeaponId Weapon = WeaponId::Fists;
    float Health = 100;
    /// A share of the blows and shots of a full-grown fighter.
    float Strength = 1;
};

/// A new template for the pool. The character stands about until something makes it fight or flee.
Engine::Ref<Game::Enemy::HumanoidNPC> MakeCharacter(const People::Looks& looks, const Role& role = {});

}  // namespace Content
