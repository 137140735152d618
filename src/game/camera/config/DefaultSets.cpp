/*
 * Builds the parameter sets that camera modes have in common. Orbit makes the base set and
 * WithAutoTurn extends one, so a config nests the calls and passes the result to LoadSets.
 */
#include "game/camera/config/DefaultSets.h"

#include "game/camera/config/ConfigParams.h"

namespace Game::Character::Config {

using RangeParam = Config::RangeParam;

Config::ParamSet DefaultSets::Orbit(float longestDistance, bool withDefaultPitch) {
    Config::ParamSet set{
        {"FOV", RangeParam(60, 20, 100)},         {"Distance", RangeParam(2, 0, longestDistance)},
        {"RotationSpeedX", RangeParam(8, 0, 10)}, {"RotationSpeedY", RangeParam(5, 0, 10)},
        {"RotationYMax", RangeParam(80, 0, 80)},  {"RotationYMin", RangeParam(-80, -80, 0)},
        {"TargetOffset", Config::Vector3Param()}, {"FollowCoef", RangeParam(1, 0, 10)},
        {"Spring", RangeParam(0, 0, 1)},
    };
    // Where this is left out, GetFloat("DefaultYRotation") throws, because live values are looked
    // up with at().
    if (withDefaultPitch) set["DefaultYRotation"] = RangeParam(0, -80, 80);
    set["AutoYRotation"] = RangeParam(0, 0, 1);
    set["DeadZone"] = Config::Vector2Param();
    return set;
}

// Works on its own copy of the set and returns it. CarConfig passes 1000, which raises only the
// upper bound of AutoTurnAcceleration; its starting value stays 1.1.
Config::ParamSet DefaultSets::WithAutoTurn(Config::ParamSet set, float highestAcceleration) {
    set["WhenRotateSpeed"] = RangeParam(20, 0, 300);
    set["SpeedRollback"] = RangeParam(0.03f, 0.001f, 1);
    set["AutoResetTimeout"] = RangeParam(1, 0, 360);
    set["AutoTurnMinSpeed"] = RangeParam(5, 0.1f, 720);
    set["AutoTurnMaxSpeed"] = RangeParam(180, 1, 720);
    set["AutoTurnAcceleration"] = RangeParam(1.1f, 1, highestAcceleration);
    set["AutoReset"] = Config::BoolParam(true);
    set["Orthographic"] = Config::BoolParam(false);
    return set;
}

}  // namespace Game::Character::Config
