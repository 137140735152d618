/*
 * Builds twelve named parameter sets by copying and overriding: plain leads to steady, and steady
 * leads to both aiming and nearWalls. Each copy is taken after the earlier overrides, so a change
 * to plain or steady reaches the sets derived from it.
 */
#include "game/camera/config/ThirdPersonConfigBIG.h"

#include "game/camera/config/ConfigParams.h"
#include "game/camera/config/DefaultSets.h"

namespace Game::Character::Config {

void ThirdPersonConfigBIG::LoadDefault() {
    ParamSet plain = DefaultSets::Orbit(10, true);
    // With this key present, CameraMode::GameUpdate applies the projection from the config in each
    // update.
    plain["Orthographic"] = BoolParam(false);

    ParamSet steady = plain;
    steady["FollowCoef"] = RangeParam(0, 0, 10);

    ParamSet aiming = steady;
    aiming["FOV"] = RangeParam(40, 20, 100);

    ParamSet nearWalls = steady;
    nearWalls["RotationYMax"] = RangeParam(50, 0, 80);
    nearWalls["RotationYMin"] = RangeParam(-50, -80, 0);

    LoadSets({{"Default", plain},
              {"Crouch", plain},
              {"Aim", aiming},
              {"Sprint", plain},
              {"Ragdoll", plain},
              {"MeleeAim", aiming},
              {"WallClimb", steady},
              {"BigFoot", steady},
              {"MechSpider", steady},
              {"SuperFly", steady},
              {"SuperFlySprint", steady},
              {"SuperFlyNearWalls", nearWalls}});
}

}  // namespace Game::Character::Config
