#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::Locations {

/// The street side of a door.
class ILocationExterior {
public:
    virtual ~ILocationExterior() = default;

    virtual Engine::Ref<Engine::SceneObject> GetExitPoint() const = 0;
};

}  // namespace Game::Locations
