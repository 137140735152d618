/*
 * Groups the melee moves in numbered blocks; an entry without a number is one more than the entry
 * before, so PunchRight4 is 6, HighKick360Right1 is 105, and inserting a move shifts those after
 * it.
 */
#pragma once

namespace Game::Character::CharacterController {

/// The close-combat moves, numbered as the animator knows them.
enum class MeleeAttackState {
    None = -2,
    Idle = -1,
    PunchLeft1,
    PunchLeft2,
    PunchLeft3,
    PunchRight1,
    PunchRight2,
    PunchRight3,
    PunchRight4,
    StabRight1 = 20,
    StabRight2,
    StabRight3,
    DoubleArmHit1 = 30,
    DoubleArmHit2,
    DoubleArmHit3,
    BattleAxeHit1 = 40,
    BattleAxeHit2,
    LowKickLeft1 = 100,
    LowKickRight1,
    HighKickLeft1,
    HighKickRight1,
    HighKickRight2,
    HighKick360Right1,
    GroundSmash = 125,
};

}  // namespace Game::Character::CharacterController
