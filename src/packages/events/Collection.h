#pragma once

#include <vector>

#include "engine/core/Asset.h"

namespace Events {

/// A list held in an asset. `WhenLoaded` is its after-load step.
template <class T>
class Collection : public Engine::Asset {
public:
    std::vector<T> Items;
};

}  // namespace Events
