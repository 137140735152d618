/*
 * Builds a single set, so there is nothing to blend to unless the parameter file adds another;
 * values in that file replace the ones given here.
 */
#include "game/camera/config/DeadConfig.h"

#include "game/camera/config/ConfigParams.h"

namespace Game::Character::Config {

void DeadConfig::LoadDefault() {
    const ParamSet set{
        {"FOV", RangeParam(60, 20, 100)},
        {"Distance", RangeParam(2, 0, 10)},
        {"RotationSpeed", RangeParam(0.5f, -10, 10)},
        {"Angle", RangeParam(50, 0, 80)},
        {"TargetOffset", Vector3Param()},
        {"Collision", BoolParam(true)},
        {"Orthographic", BoolParam(false)},
    };
    LoadSets({{"Default", set}});
}

}  // namespace Game::Character::Config
