#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace Waypoints {

/// The templates from which a flow is stocked, each with its share.
class VehiclePool : public Engine::Asset {
public:
    struct Entry {
        Engine::Ref<Engine::SceneObject> Prefab;
        int percent = 0;
    };

    std::vector<Entry> Entries;

    /// The template of each of `count` bodies: every entry gets a run in proportion to its percent, in table order.
    /// When all percents are 0 the first entry gets them all. Empty without entries.
    std::vector<Engine::Ref<Engine::SceneObject>> Apportion(int count) const;
};

}  // namespace Waypoints
