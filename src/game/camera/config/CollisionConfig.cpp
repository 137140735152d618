/*
 * Supplies the starting values for camera collision, the same for both sets, and hands them to
 * LoadSets, which merges the parameter file over them.
 */
#include "game/camera/config/CollisionConfig.h"

#include "game/camera/config/ConfigParams.h"

namespace Game::Character::Config {

void CollisionConfig::LoadDefault() {
    const ParamSet set{
        {"MinDistance", RangeParam(0.5f, 0, 10)},
        {"ReturnSpeed", RangeParam(0.4f, 0, 1)},
        {"ClipSpeed", RangeParam(0.05f, 0, 1)},
        {"IgnoreCollisionTag", StringParam("Player")},
        {"TransparentCollisionTag", StringParam("CameraTransparent")},
        {"TargetSphereRadius", RangeParam(0.5f, 0, 1)},
        {"RaycastTolerance", RangeParam(0.5f, 0, 1)},
        {"TargetClipSpeed", RangeParam(0.1f, 0, 1)},
        {"ReturnTargetSpeed", RangeParam(0.1f, 0, 1)},
        {"SphereCastRadius", RangeParam(0.1f, 0, 1)},
        {"SphereCastTolerance", RangeParam(0.5f, 0, 1)},
        {"CollisionAlgorithm", SelectionParam(0, {"Simple", "Spherical", "Volumetric"})},
        {"ConeRadius", Vector2Param({0.5f, 1})},
        {"ConeSegments", RangeParam(3, 3, 10)},
        {"HeadOffset", RangeParam(1.6f, 0, 10)},
        {"NearClipPlane", RangeParam(0.01f, 0, 1)},
    };
    // Both sets must carry the same names, because StepBlend looks up each name of the first set
    // in whichever set is current and throws if one is absent.
    LoadSets({{"Default", set}, {"Transformer", set}});
}

}  // namespace Game::Character::Config
