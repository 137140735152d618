#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace Waypoints {

/// The room that an agent needs, standing on a waypoint. Lengths are in metres.
struct SpawnBox {
    Engine::Vec3 Position;
    Engine::Quat Rotation;
    float HalfLength = 1;
    float HalfHeight = 1;
    float HalfWidth = 1;
    float FrontOffset = 0;  ///< How far behind `Position` the middle of the box lies.
    /// The one who is to stand there, if he is already in the world: his own body does not take the room.
    Engine::Ref<Engine::SceneObject> Occupant;
};

/// Decides whether something may appear at a spot without being seen to appear or landing on other traffic.
class SpawnValidator : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> Cameras;
    Engine::LayerMask TrafficLayers;
    Engine::LayerMask PlayerLayers;
    Engine::LayerMask BuildingLayers;
    float MinAddDistance = 50;  ///< Metres. Nearer spots must be hidden by a building.

    void Initialize(Engine::Ref<Engine::SceneObject> camera, Engine::LayerMask trafficLayers,
                    Engine::LayerMask playerLayers, Engine::LayerMask buildingLayers, float minAddDistance);

    /// On the first fill nobody is watching yet, so any spot clear of the player and of traffic will do.
    bool IsValid(const SpawnBox& box, bool firstFill) const;
    /// Whether the spot lies outside what every camera shows, and clear of traffic. A spot beside the camera may be
    /// out of view though it lies ahead of it.
    bool IsOutOfView(const SpawnBox& box) const;

private:
    bool SuitsCamera(const Engine::SceneObject& camera, const SpawnBox& box, bool firstFill) const;
};

}  // namespace Waypoints
