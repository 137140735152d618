/*
 * Holds plain data for an unarmed attack, with no logic of its own.
 */
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/player/body/MeleeAttackState.h"

namespace Motion {
class EventDefinition;
}  // namespace Motion

namespace Kr::Scripts {

/// Settings of an unarmed attack.
class FightingDefinition : public Engine::Asset {
public:
    // The field shares its name with its type, so the type needs the Motion qualifier here.
    Engine::Ref<Motion::EventDefinition> EventDefinition;
    std::vector<Game::Character::CharacterController::MeleeAttackState> states;
    float heightSensor = 0.0f;
    float radiusSensor = 0.0f;
    float MinHeight = 0.0f;
    float MaxHeight = 0.0f;
    float far = 0.0f;
    float speedStart = 0.0f;
    float factorFly = 0.0f;
};

}  // namespace Kr::Scripts
