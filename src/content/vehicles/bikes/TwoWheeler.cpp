/*
 * Holds the steps that turn a bare chassis into a two-wheeler: its common dimensions, the upright
 * stance with a mounting point and crash trigger, and a pair of sprung wheels. Mass, top speed and
 * health come from the caller, while size, hull, seat and motor are alike for all.
 */
#include "content/vehicles/bikes/TwoWheeler.h"

#include "content/vehicles/bikes/BikeMeshes.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/vehicles/bikes/BikeTrigger.h"
#include "game/vehicles/rigs/SimpleWheelController.h"
#include "game/vehicles/rigs/SteeringWheels.h"

namespace Content::Vehicles::Bike {

using namespace Engine;
using namespace Game::Vehicle;

namespace {

// Metres.
constexpr float HalfLength = 1.05f;
constexpr float Travel = 0.16f;  // Softer springs would rock under a rider who sits so high.

}  // namespace

Chassis ChassisOf(VehicleList model, float mass, float topSpeed, float health) {
    // The hull begins 0.36 above the ground, a little over the hubs at 0.33, so the wheels and not
    // the box meet kerbs.
    return {.Model = model,
            .Mass = mass,
            .TopSpeed = topSpeed,
            .Health = health,
            .Size = {0.5f, 1.2f, 2 * HalfLength},
            .Hull = Bounds::FromCorners({-0.2f, 0.36f, -HalfLength}, {0.2f, 1.02f, HalfLength}),
            .Seat = Saddle,
            .Motor = {0, 0.6f, 0.1f}};
}

Ref<BikeTrigger> MakeRideable(Ref<DrivableVehicle> bike, VehicleType clips) {
    bike->vehicleTypeAnimation = clips;
    // Without this the body would topple sideways, as its two wheels stand in one line.
    bike->MainRigidbody()->SetConstraints(Freeze::RotationZ);
    // The rider mounts from the left, 0.6 out and level with the saddle, with a hand on the left
    // grip.
    AddDoor(bike, true, {{-0.6f, 0, Saddle.z}}, RightGrip.WithX(-RightGrip.x));

    // It ends just short of the nose, so a nudge against a wall is harmless but a crash tips it in.
    const Bounds chest = Bounds::FromCorners({-0.15f, 1.15f, Saddle.z}, {0.15f, 1.6f, HalfLength - 0.06f});
    return AddTriggerBox(bike->Object(), "BikeTrigger", Layer::Default, chest.Center, chest.Size)
        ->Object()
        .AddComponent<BikeTrigger>();
}

void AddSprungWheels(Ref<DrivableVehicle> bike, Ref<Mesh> mesh) {
    const auto front = AddWheel(bike, "Front", FrontHub, WheelRadius, mesh, Travel);
    const auto rear = AddWheel(bike, "Rear", RearHub, WheelRadius, mesh, Travel);
    for (const auto& wheel : {front, rear}) wheel->GetComponent<SimpleWheelController>()->IsBikeWheel = true;
    // Only the front wheel is listed, so the rear one keeps its direction.
    bike->Object().AddComponent<SteeringWheels>()->Wheels = {front};
}

}  // namespace Content::Vehicles::Bike
