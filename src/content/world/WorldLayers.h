#pragma once

#include "engine/core/Layers.h"

namespace Content {

/// The physics layers. The numbers 8, 10 to 13, 15 and 21 are also defaults in the game's code.
namespace Layer {

constexpr int Default = 0;
constexpr int Zone = Engine::Layers::IgnoreRaycast;  ///< Triggers of pickups, quest points, locations and offers.
constexpr int Water = 2;
constexpr int Ui = 3;  ///< Preview models.
constexpr int Terrain = 8;
constexpr int Building = 10;
constexpr int Furniture = 11;
constexpr int SmallDynamic = 12;  ///< Ragdolls and loose props.
constexpr int BigDynamic = 13;    ///< Vehicles.
constexpr int BodySensor = 14;    ///< Strikes, and what senses bodies nearby.
constexpr int Character = 15;
constexpr int SpecificSensor = 16;  ///< Water and surface sensors.
constexpr int SpecificSource = 17;  ///< Door points and the hero's source.
constexpr int CollisionSensor = 18;
constexpr int TrafficBarrier = 19;
constexpr int AmbientSound = 20;
constexpr int MiniMap = 21;
constexpr int HeroSensor = 22;
constexpr int Portal = 23;
constexpr int TrafficSensor = 24;

}  // namespace Layer

namespace Mask {

using Engine::LayerMask;

/// What never moves.
constexpr LayerMask Scenery = LayerMask::Of({Layer::Terrain, Layer::Building, Layer::Furniture});
/// What can be stood on, vaulted or block a door.
constexpr LayerMask Ground = Scenery | LayerMask::Of({Layer::BigDynamic});
constexpr LayerMask Bodies = LayerMask::Of({Layer::SmallDynamic, Layer::BigDynamic, Layer::Character});
constexpr LayerMask Shootable = Scenery | Bodies;
/// These all meet one another.
constexpr LayerMask Solids = Shootable | LayerMask::Of({Layer::Default});
/// What hides a view. Street furniture is too thin to count.
constexpr LayerMask SightBlockers = LayerMask::Of({Layer::Terrain, Layer::Building});

}  // namespace Mask

/// Names the layers and says which of them meet.
void InstallLayers();

}  // namespace Content
