#pragma once

#include <array>
#include <string>

#include "engine/core/Asset.h"

namespace Engine {

/// The bones of a humanoid, parents before children. `Count` ends the list.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    Count,
};

inline constexpr int HumanBoneCount = static_cast<int>(HumanBone::Count);

/// Says which objects of a model are its humanoid bones.
class Avatar : public Asset {
public:
    std::array<std::string, HumanBoneCount> BoneNames;  ///< By `HumanBone`; empty for a bone that the model lacks.
};

}  // namespace Engine
