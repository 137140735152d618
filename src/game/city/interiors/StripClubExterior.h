/*
 * Declares the outer side of the club's door, the counterpart of the interior.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/city/interiors/ILocationExterior.h"

class LocationInfo;

namespace Game::Mission {
class TriggerPoint;
}  // namespace Game::Mission

namespace Game::Locations {

/// The club's street door.
class StripClubExterior : public Engine::Component, public ILocationExterior {
public:
    // Must be set before WhenStarted, which subscribes to it without a check.
    Engine::Ref<Game::Mission::TriggerPoint> triggerPoint;
    Engine::Ref<Engine::SceneObject> exitPoint;
    // Handed to LocationsManager with each request to enter.
    Engine::Ref<::LocationInfo> locationInfo;

    Engine::Ref<Engine::SceneObject> GetExitPoint() const override { return exitPoint; }

    void WhenStarted() override;

private:
    void OnPlayerEnter();
};

}  // namespace Game::Locations
