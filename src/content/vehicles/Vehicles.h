#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/vehicles/rigs/VehicleList.h"

namespace Game::Vehicle {
class DrivableVehicle;
}

/// Every vehicle of the game, by model. Each stands on its origin and faces forward.
namespace Content::Vehicles {

using Engine::Ref;
using Engine::SceneObject;
using Game::Vehicle::VehicleList;

/// How a model is driven: on four wheels or tracks, on two wheels, by rotor, on wings, or on legs.
enum class Handling { Road, TwoWheels, Rotor, Wings, Legs };

/// The template to take from the pool.
Ref<Game::Vehicle::DrivableVehicle> Prefab(VehicleList model);
/// Every model that has a template and is handled in one of these ways (every model, when none is given), in the
/// order of their list.
std::vector<VehicleList> Models(std::initializer_list<Handling> handlings = {});
/// The police's own machines, sent after a wanted hero: they are not for sale and stand nowhere.
Ref<Game::Vehicle::DrivableVehicle> PoliceHelicopter();
Ref<Game::Vehicle::DrivableVehicle> PoliceTank();
/// A template with the meshes alone, for the shop. Its paint is the material on the shader "Vehicle".
Ref<SceneObject> Preview(VehicleList model);
Ref<Engine::Sprite> Icon(VehicleList model);

struct Paint {
    std::string Name;
    Engine::Color Tint;
    Ref<Engine::Material> Material = {};
};

/// For the catalogue. A vehicle whose shop item lists paints comes in a random one of them in traffic; any other, and
/// the taxi, the police car and the tank always, keeps its own colours.
const std::vector<Paint>& Paints();

}  // namespace Content::Vehicles
