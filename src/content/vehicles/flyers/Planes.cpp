/*
 * Builds two aircraft in code: a propeller plane and a jet. Each maker fills an Airframe, and
 * MakeAircraft turns it into a vehicle with body, undercarriage, wing collider, door, camera,
 * sound, controller and wreck. The mesh and the collider read the same wing outline, so they keep
 * to one shape. Positions are laid out with the ground at height 0, x to the right and z forward.
 */
#include "content/kit/Palette.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/flyers/Flyers.h"
#include "content/vehicles/flyers/Fuselage.h"
#include "content/world/WorldLayers.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/vehicles/controllers/AircraftController.h"
#include "game/vehicles/controllers/OldAircraftController.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/kinds/DrivableAircraft.h"
#include "game/vehicles/rigs/AircraftSpecific.h"

namespace Content::Vehicles {

using namespace Engine;
using namespace Game::Vehicle;

namespace {

// Metres.
constexpr float Spine = 1.15f;
constexpr float WingHeight = 0.9f;
constexpr float WheelRadius = 0.28f;
// A hub sits one wheel radius up, so that the tyres just touch height 0.
constexpr Vec3 NoseHub{0, WheelRadius, 2.3f};
constexpr Vec3 RightHub{1.3f, WheelRadius, -1.1f};
constexpr Vec3 Seat{0, 1.1f, 1.2f};

/// What sets one aircraft apart from the other.
struct Airframe {
    Color Paint;
    Color Trim;
    // From tail to nose: BodyMesh takes the first rib for the tail end and puts the dark disc
    // there.
    std::vector<Rib> Ribs;
    // Corners go root front, tip front, tip back, root back. BodyMesh and AddWingCollider pick out
    // the tip by the indices 1 and 2, so another order would misplace both the tip beam and the
    // collider.
    std::vector<Vec2> RightWing;  ///< Seen from above.
    float Drag;                   ///< Per second; it is all that slows a landing.
    Sound Engine;
};

// Trim is coloured into the mesh here, but Paint is not read: it arrives with the materials that
// MakeAircraft gets from Finishes.
Ref<Mesh> BodyMesh(const Airframe& frame) {
    MeshBuilder mesh;
    AddFuselage(InPaint(mesh), frame.Ribs);
    AddFuselage(InGlass(mesh), {{0, 1.6f, {0.5f, 0.3f}},
                                {0.7f, 1.7f, {0.9f, 0.85f}},
                                {1.5f, 1.7f, {0.9f, 0.85f}},
                                {2.2f, 1.5f, {0.5f, 0.2f}}});
    InColor(mesh, frame.Trim).Extrusion({{-2.4f, 1.3f}, {-3.4f, 2.6f}, {-3.9f, 2.6f}, {-3.6f, 1.3f}}, 0.1f);
    mesh.BothSides([&](int) {
        InColor(mesh, frame.Trim).Prism(frame.RightWing, WingHeight - 0.06f, WingHeight + 0.06f);
        InPaint(mesh).Prism({{0, -2.7f}, {1.6f, -3.3f}, {1.6f, -3.8f}, {0, -3.6f}}, 1.3f, 1.37f);
        mesh.Beam(Vec3(frame.RightWing[1].x, WingHeight, frame.RightWing[1].y),
                  Vec3(frame.RightWing[2].x, WingHeight, frame.RightWing[2].y), {0.25f, 0.18f});
        InColor(mesh, Palette::Steel).Cylinder(RightHub, RightHub.WithY(WingHeight), 0.05f);
    });
    mesh.Cylinder(NoseHub, NoseHub.WithY(Spine), 0.05f);
    // Set 0.02 behind the tail rib, so that the disc is not buried in the end of the fuselage. Its
    // radius is 0.4 of the rib's width: 0.08 on the plane, 0.32 on the jet.
    InColor(mesh, Palette::Ink)
        .Disc({0, frame.Ribs[0].Height, frame.Ribs[0].Along - 0.02f}, frame.Ribs[0].Size.x * 0.4f, Vec3::Back);
    return mesh.Build("Aircraft");
}

Ref<Mesh> PropellerMesh() {
    MeshBuilder mesh;
    mesh.Paint(Palette::Red).Cone({}, Vec3::Forward * 0.4f, 0.22f);
    // The blades reach 0.9 from the hub. With the hub at Spine, 1.15 up, they clear the ground by
    // 0.25.
    mesh.Paint(Palette::Charcoal).Box({0, 0, 0.1f}, {1.8f, 0.16f, 0.04f});
    return mesh.Build("Propeller");
}

void AddUndercarriage(Ref<DrivableAircraft> plane) {
    const Ref<Mesh> tyre = TyreMesh(WheelRadius, 0.18f, Palette::Silver);
    for (const Vec3 hub : {NoseHub, RightHub, RightHub.WithX(-RightHub.x)}) {
        const auto wheel = AddWheel(plane, "Gear", hub, WheelRadius, tyre);
        // The rudder steers on the ground too, so the tyres have to give.
        wheel->SidewaysStiffness = 0.4f;
        // The hub is a copy of one of the constants, so exact comparison is enough to find the
        // nose wheel.
        if (hub == NoseHub) plane->steerWheel = wheel;
    }
}

// One straight box serves both wings. It spans tip to tip but is only as deep as the wing is at
// its tip: for the plane 8.8 wide and 1.1 deep, centred at z -0.45. Towards the root the wing
// reaches beyond it.
void AddWingCollider(Ref<DrivableAircraft> plane, const Airframe& frame) {
    const Vec2 leading = frame.RightWing[1];
    const Vec2 trailing = frame.RightWing[2];
    const auto box = plane->VehStatus()->Object().AddComponent<BoxCollider>();
    box->SetCenter({0, WingHeight, (leading.y + trailing.y) / 2});
    box->SetSize({2 * leading.x, 0.15f, leading.y - trailing.y});
}

// The controller's class is a template argument because the two aircraft fly by different ones.
// Other differences come in through the frame or are set by the maker on the result.
template <class Controller>
Ref<DrivableAircraft> MakeAircraft(VehicleList model, const Airframe& frame) {
    const Chassis chassis{.Model = model,
                          .Mass = 1200,
                          .TopSpeed = 220,
                          .Health = 1500,
                          .Size = {1.3f, 2.2f, 7},
                          .Hull = Bounds::FromCorners({-0.6f, 0.6f, -3}, {0.6f, 1.7f, 3}),
                          .Seat = Seat,
                          .Motor = {0, 1.6f, -0.5f}};
    const auto plane = MakeVehicle<DrivableAircraft>(chassis);
    SceneObject& root = plane->Object();
    const auto rig = AddRig<AircraftSpecific>(plane, chassis);
    rig->GetOutAnimationTime = 1.5f;
    const Ref<Mesh> body = BodyMesh(frame);
    const MaterialList finishes = Finishes(frame.Paint);
    // The simple model and the rig show the same mesh, so it is built once and shared.
    AddMesh(plane->SimpleModel, "Body", body, {}, finishes);
    AddMesh(rig->Object(), "Body", body, {}, finishes);
    AddUndercarriage(plane);
    AddWingCollider(plane, frame);
    AddDoor(plane, true, {{-1.2f, 0, Seat.z}, Quat::FromYaw(90)}, {-0.6f, 1.4f, Seat.z});
    // Ahead of the wing.
    plane->VehiclePoints.JumpOutPosition->SetLocalPosition({-2, 0, Seat.z});

    plane->CameraPos = root.AddChild("CameraPos", {0, 4, -9.5f}, Quat::FromEuler(9, 0, 0));
    plane->EngineSound = AddLoopSource(root, 0.6f, 120);
    plane->EngineSound->Clip = SoundClip(frame.Engine);
    plane->MainRigidbody()->Drag = frame.Drag;
    plane->vehicleTypeAnimation = VehicleType::Aircraft;
    plane->SpeedForImpact = 14;
    plane->DamagePerSpeed = 30;

    const auto controller = MakeController<Controller>(root.Name() + "Controller", VehicleType::Aircraft);
    controller->GroundLayerMask = Mask::Scenery;
    plane->VehicleControllerPrefab = controller->Object();
    GiveWreck(plane, chassis);
    return plane;
}

}  // namespace

Ref<DrivableVehicle> MakePlane(VehicleList model) {
    const Airframe frame{.Paint = Palette::Yellow,
                         .Trim = Palette::White,
                         .Ribs = {{-3.7f, 1.3f, {0.2f, 0.3f}},
                                  {-0.3f, Spine, {1.2f, 1.05f}},
                                  {2.1f, Spine, {1.2f, 1.05f}},
                                  {3.1f, Spine, {0.7f, 0.7f}}},
                         .RightWing = {{0, 0.4f}, {4.4f, 0.1f}, {4.4f, -1}, {0, -1.5f}},
                         .Drag = 0.3f,
                         .Engine = Sound::PropellerLoop};
    const auto plane = MakeAircraft<AircraftController>(model, frame);
    plane->Acceleration = 26;
    // Mounted at the nose rib, z 3.1. It is an object apart from the body mesh because it has to
    // turn by itself.
    plane->propeller = AddMesh(plane->Wheels, "Propeller", PropellerMesh(), {0, Spine, 3.1f})->Object();
    plane->maxPropellerSpeed = 50;
    return plane;
}

// The drag is three times the plane's, so without thrust the jet sheds its speed about three times
// as fast.
Ref<DrivableVehicle> MakeJet(VehicleList model) {
    const Airframe frame{.Paint = Palette::Silver,
                         .Trim = Palette::Blue,
                         .Ribs = {{-3.7f, Spine, {0.8f, 0.8f}},
                                  {-1.5f, Spine, {1.3f, 1.05f}},
                                  {1.9f, Spine, {1.15f, 1}},
                                  {4.2f, 1, {0.06f, 0.06f}}},
                         .RightWing = {{0, 0.6f}, {3.3f, -1.7f}, {3.3f, -2.4f}, {0, -2.2f}},
                         .Drag = 0.9f,
                         .Engine = Sound::SportEngineLoop};
    return MakeAircraft<OldAircraftController>(model, frame);
}

}  // namespace Content::Vehicles
