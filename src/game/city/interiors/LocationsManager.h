#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Game::Locations {

class ILocationExterior;
class ILocationInfo;
class ILocationInterior;
class MapOfInterestPoints;

/// Takes the player into and out of interiors behind a dimmed screen.
class LocationsManager : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> blackScreen;
    Engine::Ref<Engine::SceneObject> spinner;
    Engine::Ref<Engine::SceneObject> uiGame;
    Engine::Ref<Engine::SceneObject> uiMain;
    float timeForDimming = 1;  ///< Seconds; must be above 0.

    static Engine::Ref<LocationsManager> Instance() { return instance; }
    bool PlayerIsInlocation() const { return playerIsInLocation; }
    /// Whether an interior holds him, or a passage into or out of one is under way.
    bool HoldsPlayer() const { return playerIsInLocation || lastLocationInfo; }
    void PlayerTryEnterLocation(Engine::Ref<ILocationExterior> exterior, Engine::Ref<ILocationInfo> info);
    void PlayerTryExitLocation();
    void LocationWasLoad(Engine::Ref<ILocationInterior> interior);
    Engine::Ref<MapOfInterestPoints> GetCurrentLocationMap() const;
    void PlayerDieEvent();

    void WhenAwake() override;

private:
    Engine::Routine EnterLocation();
    Engine::Routine ExitLocation();
    void ReturnToStreet();
    Engine::Routine BeginPassage(bool trafficOn);
    Engine::Routine Dim();
    Engine::Routine Undim();
    void SetDarkness(float darkness);

    static inline Engine::Ref<LocationsManager> instance;

    Engine::Ref<ILocationInfo> lastLocationInfo;
    Engine::Ref<ILocationExterior> lastLocationExterior;
    Engine::Ref<ILocationInterior> lastLocationInterior;
    std::string currentLocationScene;
    bool playerIsInLocation = false;
    bool dimmingProcess = false;
};

}  // namespace Game::Locations
