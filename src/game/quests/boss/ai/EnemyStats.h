/*
 * Holds the tuning numbers that actions and decisions read through the StateController.
 */
#pragma once

#include "engine/core/Asset.h"

namespace Game::Mission::Boss {

/// A boss's tuning.
class EnemyStats : public Engine::Asset {
public:
    float moveSpeed = 1.0f;
    float lookRange = 40.0f;
    float lookSphereCastRadius = 1.0f;
    float searchDuration = 4.0f;  ///< Seconds.
    // ScanDecision turns at this rate, AttackAction at twice it.
    float searchingTurnSpeed = 120.0f;
};

}  // namespace Game::Mission::Boss
