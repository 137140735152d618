#pragma once

#include "content/scenes/CityStage.h"
#include "engine/core/SceneObject.h"
#include "game/city/culling/CullActions.h"
#include "game/city/culling/CullBehaviour.h"

namespace Waypoints {
class VehiclePool;
}

namespace Content {

/// Keys of the culling groups, by which an `Optimizer` joins one.
namespace CullingKey {
constexpr int Movers = 0;  ///< People and vehicles.
constexpr int Grid = 1;
}  // namespace CullingKey

/// Gives the object a `Sleeper` (a car's or a person's optimizer) that culling wakes when the object comes into
/// sight and puts to sleep when it leaves.
template <class Sleeper>
void SleepOutOfSight(const Engine::Ref<Engine::SceneObject>& object) {
    const auto sleeper = object->AddComponent<Sleeper>();
    auto& action = object->AddComponent<Culvane::Cull::CullBehaviour>()
                       ->actions.emplace_back()
                       ._action.template Emplace<Culvane::Cull::CullActionEditorEvent>();
    action.onVisibleEvent.Bind(sleeper, &Sleeper::Visible);
    action.onInvisibleEvent.Bind(sleeper, &Sleeper::Invisible);
}

/// The sector grid, the stash, the culling groups and the physics settings.
void AddStreaming(CityStage& stage);
/// Has a scene object switched on only while its sector is near the camera.
void StashBySector(Engine::Ref<Engine::SceneObject> object);

/// Citizens' cars on the road graph, with the traffic lights that they obey.
void AddRoadTraffic(CityStage& stage);
/// Pedestrians, drawn from `crowd`, and the police, on the waypoints.
void AddWaypointTraffic(CityStage& stage, Engine::Ref<Waypoints::VehiclePool> crowd);

/// The places at which the hero starts and restarts.
void AddHomes(CityStage& stage);

}  // namespace Content
