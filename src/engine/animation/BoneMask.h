#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/NameId.h"
#include "engine/core/Asset.h"

namespace Engine {

/// The part of a body that an animation layer may move. Where a mask is optional, none means the whole body.
class BoneMask : public Asset {
public:
    std::vector<NameId> Bones;

    bool Covers(NameId bone) const { return std::ranges::find(Bones, bone) != Bones.end(); }
};

}  // namespace Engine
