/*
 * Declares an achievement that completes on the tenth counted death, whatever the cause.
 */
#pragma once

#include "game/economy/achievements/Achievement.h"

/// Earned by dying often.
class DieAchievment : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 10;

    void Init() override;
    void PlayerDeadEvent(DethType kind) override;
};
