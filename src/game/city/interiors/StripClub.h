/*
 * Declares the club's interior: scene references and limits set from outside, and a private record
 * of the guests it has borrowed. The engine's callbacks run it, while other code asks it for the
 * enter point or a random start point.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "game/city/interiors/ILocationInterior.h"
#include "game/foundation/updates/SlowUpdateProc.h"

class LocationInfo;

namespace Game::Enemy {
class BaseNPC;
}  // namespace Game::Enemy

namespace Game::Mission {
class TriggerPoint;
}  // namespace Game::Mission

namespace Game::Locations {

class MapOfInterestPoints;

/// The inside of the club, which it fills with guests.
class StripClub : public Engine::Component, public ILocationInterior {
public:
    Engine::LayerMask CollisionDetectionLayes;
    Engine::Ref<MapOfInterestPoints> mapOfInterestPoints;
    std::vector<Engine::Ref<Engine::SceneObject>> visitorPrefabs;
    // Guests take these in list order, one each, and GetRandomStartPoint draws from the same list,
    // so it must not be empty there.
    std::vector<Engine::Ref<Engine::SceneObject>> spawnPoints;
    int MaxStaticVisitors = 0;
    int MaxDynamicVisitors = 0;
    Engine::Ref<Engine::SceneObject> enterPoint;
    Engine::Ref<Game::Mission::TriggerPoint> triggerPoint;
    Engine::Ref<::LocationInfo> locationInfo;

    Engine::Ref<Engine::SceneObject> GetEnterPoint() const override { return enterPoint; }

    Engine::Vec3 GetRandomStartPoint() const;

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachStep() override;
    void WhenDestroyed() override;

private:
    void OnPlayerExit();
    void SeatNextVisitor();

    // Guests on loan from the pool; one that goes back early is removed.
    std::vector<Engine::Ref<Game::Enemy::BaseNPC>> spawnedNpcs;
    // Guests seated so far, and also the index of the next free spawn point.
    int currentStaticVisitors = 0;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Locations
