#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Game::Events {
class GameEvent;
}  // namespace Game::Events

namespace Game::Locations {

class MapOfInterestPoints;

/// What the passage needs to know of an interior.
class ILocationInfo {
public:
    virtual ~ILocationInfo() = default;

    virtual std::string GetLocationSceneName() const = 0;
    virtual Engine::Ref<Game::Events::GameEvent> OnLocationEnterEvent() const = 0;
    virtual Engine::Ref<Game::Events::GameEvent> OnLocationExitEvent() const = 0;
    virtual Engine::Ref<MapOfInterestPoints> GetMap() const = 0;
};

}  // namespace Game::Locations
