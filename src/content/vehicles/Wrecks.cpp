#include "content/combat/Effects.h"
#include "content/kit/Models.h"
#include "content/vehicles/Chassis.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "game/vehicles/damage/DestroyedCar.h"
#include "game/vehicles/damage/VehicleStatus.h"

namespace Content::Vehicles {

using namespace Engine;
using Game::Vehicle::DestroyedCar;

namespace {

// Kilograms. The blast throws every wreck with the same force, so all of them weigh alike.
constexpr float WreckMass = 800;
constexpr float WheelMass = 20;
// On a wheel of 20 kg this is an acceleration of 250 m/s² for that step.
constexpr float WheelThrow = 5000;  // Newtons, for one step.
constexpr float BurnTime = 12;      // Seconds.

MaterialList Charred() {
    // One material shared by all wrecks; changing it on one would change them all.
    static const Ref<Material> soot = Material::Create("Diffuse", Color::Hex(0x35312F));
    return {soot};
}

// Copies one tyre into the wreck as a body of its own and files it under its side. A wheel at x =
// 0 counts as a right one.
void AddLooseWheel(DestroyedCar& wreck, Ref<MeshRenderer> tyre) {
    SceneObject& wheel = CopyMesh(tyre, wreck.Object())->Object();
    wheel.SetLayer(Layer::SmallDynamic);
    const auto box = wheel.AddComponent<BoxCollider>();
    box->SetCenter(wheel.PointToLocal(tyre->WorldBounds().Center));
    // A little smaller than the tyre.
    box->SetSize(tyre->WorldBounds().Size * 0.8f);
    const auto body = wheel.AddComponent<RigidBody>();
    body->SetMass(WheelMass);
    (wheel.LocalPosition().x < 0 ? wreck.LeftWheels : wreck.RightWheels).push_back(body);
}

}  // namespace

void GiveWreck(Ref<DrivableVehicle> vehicle, const Chassis& chassis) {
    const auto root = SceneObject::CreateTemplate(vehicle->Object().Name() + "Wreck");
    root->SetLayer(Layer::BigDynamic);
    const auto body = root->AddComponent<RigidBody>();
    body->SetMass(WreckMass);
    body->AngularDrag = 1.5f;
    // Limits the spin that the blast can give the hull.
    body->MaxAngularVelocity = 3;
    // Narrower than the hull, to leave the wheels free.
    AddSolidBox(root, "Hull", Layer::BigDynamic, chassis.Hull.Center, Vec3::Scale(chassis.Hull.Size, {0.65f, 1, 1}));
    for (const auto& mesh : ShownMeshes(vehicle->SimpleModel)) CopyMesh(mesh, root)->Materials = Charred();
    AddPlume(root, Plume::Fire, chassis.Motor);

    const auto wreck = root->AddComponent<DestroyedCar>();
    wreck->WheelPushStrength = WheelThrow;
    for (const auto& tyre : ShownMeshes(vehicle->Wheels)) AddLooseWheel(*wreck, tyre);

    const auto status = vehicle->VehStatus();
    status->DestroyReplace = root;
    status->DestroyOffset = Vec3::Up * 0.1f;
    status->ReplacementDestroyTime = BurnTime;
    status->Explosion = ExplosionTemplate(Blast::Wreck);
}

}  // namespace Content::Vehicles
