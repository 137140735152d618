/*
 * Keeps the data of an interior in an asset and hands it out through ILocationInfo, so that
 * LocationsManager can work without knowing this class.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/city/interiors/ILocationInfo.h"

namespace Game::Events {
class GameEvent;
}  // namespace Game::Events

namespace Game::Locations {
class MapOfInterestPoints;
}  // namespace Game::Locations

/// Describes an interior.
class LocationInfo : public Engine::Asset, public Game::Locations::ILocationInfo {
public:
    // The manager loads the scene by this name and keeps a copy to unload it by.
    std::string locationSceneName;
    // May be null, as the manager tests both events before raising them.
    Engine::Ref<Game::Events::GameEvent> OnLocationEnter;
    Engine::Ref<Game::Events::GameEvent> OnLocationExit;
    std::vector<Engine::Ref<Engine::Asset>> linksToHugeAssets;
    // What GetCurrentLocationMap returns while this interior is the current one.
    Engine::Ref<Game::Locations::MapOfInterestPoints> map;

    std::string GetLocationSceneName() const override { return locationSceneName; }
    Engine::Ref<Game::Events::GameEvent> OnLocationEnterEvent() const override { return OnLocationEnter; }
    Engine::Ref<Game::Events::GameEvent> OnLocationExitEvent() const override { return OnLocationExit; }
    Engine::Ref<Game::Locations::MapOfInterestPoints> GetMap() const override { return map; }
};
