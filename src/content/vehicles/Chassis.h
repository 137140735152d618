#pragma once

#include "content/vehicles/Vehicles.h"
#include "engine/math/Geometry.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/rigs/VehicleSpecific.h"

// The steps that the builders of all kinds of vehicle share.
namespace Content {
enum class Sound;
}

namespace Game::Vehicle {
class CarSpecific;
}

namespace Content::Vehicles {

using Engine::Vec3;
using Game::Vehicle::DrivableVehicle;

/// What every vehicle has to say about itself. Places are metres from the ground under its middle.
struct Chassis {
    VehicleList Model;
    float Mass;      ///< Kilograms.
    float TopSpeed;  ///< km/h.
    float Health;
    Vec3 Size;            ///< Over all.
    Engine::Bounds Hull;  ///< What collides; it clears the kerbs.
    Vec3 Seat;            ///< The driver's hips.
    Vec3 Motor;           ///< Where the smoke comes out.
};

Ref<SceneObject> MakeFrame(const Chassis& chassis);
void FitOut(Ref<DrivableVehicle> vehicle, const Chassis& chassis);

/// A new template with a rigid body, the hull with its status and smoke, the sensors, all points, and an empty
/// `SimpleModel` and `Wheels`. It still needs its meshes, rig, controller and wreck.
template <class Body>
Ref<Body> MakeVehicle(const Chassis& chassis) {
    const Ref<Body> vehicle = MakeFrame(chassis)->AddComponent<Body>();
    FitOut(vehicle, chassis);
    return vehicle;
}

void FitRig(Ref<DrivableVehicle> vehicle, Ref<Game::Vehicle::VehicleSpecific> rig, const Chassis& chassis,
            const std::string& seatClip);

/// Gives the vehicle the rig that shows in place of `SimpleModel` while the player drives, with the measures and the
/// driver's poses. `seatClip` is "Drive" or "Ride".
template <class Rig>
Ref<Rig> AddRig(Ref<DrivableVehicle> vehicle, const Chassis& chassis, const std::string& seatClip = "Drive") {
    const Ref<Rig> rig = vehicle->Object().AddChild("Rig")->AddComponent<Rig>();
    FitRig(vehicle, rig, chassis, seatClip);
    return rig;
}

/// Lets the paints of the catalogue replace its own.
void AllowRepainting(Ref<DrivableVehicle> vehicle, Ref<Engine::Material> ownPaint);

/// The sounds of the engine, the gears and the brakes.
void GiveVoice(Ref<DrivableVehicle> vehicle, Ref<Game::Vehicle::CarSpecific> rig, Sound engine);

/// Where the hero stands to get in, and what his left hand reaches for. The objects' names are the game's.
Ref<SceneObject> AddDoor(Ref<DrivableVehicle> vehicle, bool onTheLeft, Engine::Pose stand, Vec3 handle);

/// A sprung wheel under `Wheels` whose hub rests at `hub`. With a mesh, that turns and springs with it.
Ref<Engine::Wheel> AddWheel(Ref<DrivableVehicle> vehicle, const std::string& name, Vec3 hub, float radius,
                            Ref<Engine::Mesh> mesh = {}, float travel = 0.3f);

/// Makes the vehicle explode into a charred copy of the meshes under `SimpleModel`, which sheds the wheels.
void GiveWreck(Ref<DrivableVehicle> vehicle, const Chassis& chassis);

/// A looping source on the object, which follows the volume of the game's sounds.
Ref<Engine::AudioSource> AddLoopSource(Ref<SceneObject> object, float volume, float hearingDistance = 60);

void FitController(Ref<Game::Vehicle::VehicleController> controller, Game::Vehicle::VehicleType kind);

/// A new template of a controller, with its sound sources.
template <class Controller>
Ref<Controller> MakeController(const std::string& name, Game::Vehicle::VehicleType kind) {
    const Ref<Controller> controller = SceneObject::CreateTemplate(name)->AddComponent<Controller>();
    FitController(controller, kind);
    return controller;
}

/// Every mesh that shows in a template, leaving out what is switched off.
std::vector<Ref<Engine::MeshRenderer>> ShownMeshes(Ref<SceneObject> object);
/// Shows the same mesh, in the same place, on a new child of a template's root.
Ref<Engine::MeshRenderer> CopyMesh(Ref<Engine::MeshRenderer> original, Ref<SceneObject> root);

}  // namespace Content::Vehicles
