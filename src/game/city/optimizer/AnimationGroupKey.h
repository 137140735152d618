#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Culvane {

/// Names a shared animation: an id and the skeleton it is for.
struct AnimationGroupKey {
    std::string id;
    Engine::Ref<Engine::Avatar> avatar;

    bool operator==(const AnimationGroupKey&) const = default;
};

}  // namespace Culvane
