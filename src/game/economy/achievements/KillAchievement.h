/*
 * Declares a kill counter with a fixed target of 100. Position and faction are part of the event
 * but have no influence; the killer and victim types decide whether it counts.
 */
#pragma once

#include "engine/math/Vec3.h"
#include "game/economy/achievements/Achievement.h"
#include "game/npc/factions/Faction.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

/// Earned by kills.
class KillAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 100;

    void Init() override;
    void NpcKilledEvent(Engine::Vec3 position, Game::Factions::Faction npcFaction,
                        Engine::Ref<Game::Character::CharacterController::HitEntity> victim,
                        Engine::Ref<Game::Character::CharacterController::HitEntity> killer) override;
};
