#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::Locations {

/// The inner side of a door.
class ILocationInterior {
public:
    virtual ~ILocationInterior() = default;

    virtual Engine::Ref<Engine::SceneObject> GetEnterPoint() const = 0;
};

}  // namespace Game::Locations
