/*
 * Builds the helicopter in a civil and a police form, which differ in paint, machine gun, name and
 * driver. `BuildHelicopter` does the common work: it makes the vehicle from a chassis, puts one
 * body mesh on both the simple model and the rig, and adds the rotors, the sound and the guns. The
 * hub, muzzle and pod positions are shared by the meshes and the attached objects, so that rotors
 * and shots stay where the body shows them.
 */
#include "content/combat/Weapons.h"
#include "content/foundation/SoundSources.h"
#include "content/kit/Palette.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/Drivers.h"
#include "content/vehicles/flyers/Flyers.h"
#include "content/vehicles/flyers/Fuselage.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/audio/AudioSource.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/vehicles/controllers/HelicopterController.h"
#include "game/vehicles/guns/HelicopterGunController.h"
#include "game/vehicles/kinds/DrivableHelicopter.h"
#include "game/vehicles/rigs/HelicopterSpecific.h"

namespace Content::Vehicles {

using namespace Engine;
using namespace Game::Vehicle;

namespace {

constexpr Vec3 MainHub{0, 2.85f, 0};
constexpr Vec3 TailHub{0.2f, 2.3f, -5.3f};
constexpr Vec3 GunMuzzle{0, 0.45f, 2.9f};
// The left pod is its mirror image: `BodyMesh` mirrors the shape, and `Arm` changes the sign of x.
constexpr Vec3 RightPod{1.35f, 0.95f, -0.5f};

Ref<Mesh> BodyMesh() {
    MeshBuilder mesh;
    // The three skins meet at z = 0.4. The painted hull is 1.8 high there, from 0.45 to 2.25; the
    // lower nose starts at the same 0.45 and ends at 1.15, and the glass starts at 0.975, so the
    // two overlap and leave no slit.
    AddFuselage(InPaint(mesh), {{-5.5f, 1.85f, {0.2f, 0.25f}},
                                {-2.1f, 1.7f, {0.55f, 0.6f}},
                                {-1.1f, 1.35f, {1.7f, 1.7f}},
                                {0.4f, 1.35f, {1.8f, 1.8f}}});
    AddFuselage(mesh, {{0.4f, 0.8f, {1.8f, 0.7f}}, {1.7f, 0.8f, {1.6f, 0.7f}}, {2.5f, 0.85f, {0.7f, 0.4f}}});
    AddFuselage(InGlass(mesh),
                {{0.4f, 1.6f, {1.75f, 1.25f}}, {1.4f, 1.55f, {1.6f, 1.15f}}, {2.3f, 1.1f, {0.8f, 0.3f}}});
    InColor(mesh, Palette::White).BevelledBox({0, 2.35f, -0.45f}, {0.9f, 0.45f, 1.8f}, 0.14f);
    // Colours last until the next one is set, so the fin and the tailplane are white like the
    // engine cover above.
    mesh.Extrusion({{-4.8f, 1.85f}, {-5.3f, 2.8f}, {-5.7f, 2.8f}, {-5.5f, 1.3f}}, 0.1f);
    mesh.Box({0, 1.82f, -4.3f}, {1.7f, 0.06f, 0.45f});
    InColor(mesh, Palette::Charcoal).Cylinder(MainHub.WithY(2.4f), MainHub, 0.1f);
    mesh.Cylinder(GunMuzzle.WithZ(1.6f), GunMuzzle, 0.07f);
    mesh.BothSides([&](int) {
        // The tube's radius equals its height of 0.06, so the skids just touch y = 0.
        mesh.Cylinder({0.95f, 0.06f, -1.3f}, {0.95f, 0.06f, 1.7f}, 0.06f);
        for (const float z : {-0.8f, 1.1f}) mesh.Beam({0.95f, 0.06f, z}, {0.6f, 0.6f, z}, {0.08f, 0.08f});
        mesh.Beam(RightPod.WithX(0.7f), RightPod, {0.12f, 0.12f});
        mesh.Cylinder(RightPod + Vec3::Back * 0.6f, RightPod + Vec3::Forward * 0.6f, 0.2f);
    });
    return mesh.Build("Helicopter");
}

/// Two crossed blades that turn about y, before `tilt`.
Ref<Mesh> RotorMesh(float radius, float chord, Vec3 tilt) {
    MeshBuilder mesh;
    mesh.Push({}, tilt);
    // Each step draws half a blade outwards from the hub, so four steps make two whole blades.
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
        mesh.Push({}, {0, yaw, 0});
        mesh.Paint(Palette::Charcoal).Box({0, 0, radius * 0.45f}, {chord, 0.04f, radius * 0.9f});
        // Charcoal covers the inner 90 per cent and yellow the tip: for a radius of 4.4, from 3.96
        // to 4.4. `Pop` takes back only this yaw, so the tilt still holds for the next step and
        // the yaws do not add up.
        mesh.Paint(Palette::Yellow).Box({0, 0, radius * 0.95f}, {chord, 0.04f, radius * 0.1f}).Pop();
    }
    return mesh.Build("Rotor");
}

void Arm(Ref<DrivableHelicopter> helicopter, MountedGun machineGun) {
    SceneObject& root = helicopter->Object();
    helicopter->MinigunPoint = root.AddChild("MinigunPoint", GunMuzzle);
    for (const float side : {-1.0f, 1.0f}) {
        // The pods end at z = -0.5 + 0.6 = 0.1, so rockets start 0.9 m ahead of them.
        helicopter->RocketsPoints.push_back(root.AddChild("RocketPoint", {side * RightPod.x, RightPod.y, 1}));
    }
    // The guns are templates and not children of the helicopter, which only keeps a reference to
    // them. The rockets are the same for both forms; only the machine gun is chosen by the caller.
    const auto guns = SceneObject::CreateTemplate("HelicopterGuns")->AddComponent<HelicopterGunController>();
    guns->MinigunPrefab = MountedGunTemplate(machineGun)->Object();
    guns->LauncherPrefab = MountedGunTemplate(MountedGun::Rockets)->Object();
    AddWorldSound(guns->Object());
    helicopter->GunController = guns->Object();
}

Ref<SceneObject> Controller() {
    const auto controller = MakeController<HelicopterController>("HelicopterController", VehicleType::Copter);
    controller->GroundLayerMask = Mask::Scenery;
    controller->MaxTiltAngle = 18;
    controller->MaxVerticalVelocity = 10;
    controller->MaximumSideForce = 28;
    controller->TorqueForce = 20000;
    controller->RigidbodyAngularDrag = 4;
    // The rotor gains one of these units a second.
    controller->AvaibleToFlyBladesRotateSpeed = 4;
    // At that rate a rotor at rest needs about 4 seconds before it can lift the machine, and 14 to
    // reach full speed.
    controller->MaxBladesRotateSpeed = 14;
    return controller->Object();
}

Ref<DrivableVehicle> BuildHelicopter(VehicleList model, Color paint, MountedGun machineGun) {
    const Chassis chassis{.Model = model,
                          .Mass = 1500,
                          .TopSpeed = 100,
                          .Health = 2000,
                          .Size = {2, 2.9f, 7},
                          .Hull = Bounds::FromCorners({-0.9f, 0.45f, -2}, {0.9f, 2.5f, 2.4f}),
                          .Seat = {-0.35f, 1.05f, 0.9f},
                          .Motor = {0, 2.5f, -1.2f}};
    const auto helicopter = MakeVehicle<DrivableHelicopter>(chassis);
    const auto rig = AddRig<HelicopterSpecific>(helicopter, chassis);
    // The controller has to stay until it has given an abandoned machine its push.
    rig->GetOutAnimationTime = HelicopterController::JumpOutFromHelicopterAnimationLenght + 0.1f;
    // There are no moving doors, so one mesh can serve both models.
    const Ref<Mesh> body = BodyMesh();
    const MaterialList finishes = Finishes(paint);
    AddMesh(helicopter->SimpleModel, "Body", body, {}, finishes);
    AddMesh(rig->Object(), "Body", body, {}, finishes);
    // Fills the space from the ground to 0.44, just below the hull's underside at 0.45, so the
    // machine stands on its skids and not on its belly.
    AddSolidBox(helicopter->Object(), "Skids", Layer::BigDynamic, {0, 0.22f, 0.2f}, {1.9f, 0.44f, 3});
    helicopter->VehicleControllerPrefab = Controller();
    GiveWreck(helicopter, chassis);

    // Among the wheels they show with either model, and go with an explosion.
    helicopter->BigBlade = AddMesh(helicopter->Wheels, "MainRotor", RotorMesh(4.4f, 0.28f, {}), MainHub)->Object();
    // The tilt is built into the mesh and leaves the object unturned. The blades therefore lie in
    // an upright plane, and this rotor has to spin about x where the main one spins about y.
    helicopter->SmallBlade =
        AddMesh(helicopter->Wheels, "TailRotor", RotorMesh(0.75f, 0.14f, {0, 0, 90}), TailHub)->Object();
    AddLoopSource(helicopter->Object(), 0.7f, 120)->Clip = SoundClip(Sound::RotorLoop);
    helicopter->VehiclePoints.cameraPoint->SetLocalPosition({0, 4.2f, -12});
    helicopter->vehicleTypeAnimation = VehicleType::Copter;
    helicopter->ToSitPositionLerpTic = 1;
    helicopter->SpeedForImpact = 12;
    // The gun and rocket points become children of the root, so they move with the helicopter.
    Arm(helicopter, machineGun);
    return helicopter;
}

}  // namespace

// The model goes into the chassis only; paint, weapon and dimensions are the same whatever is
// passed.
Ref<DrivableVehicle> MakeHelicopter(VehicleList model) {
    return BuildHelicopter(model, Palette::Red, MountedGun::MachineGun);
}

Ref<DrivableVehicle> MakePoliceHelicopter() {
    // Uses the same model as the civil machine, so the name and the driver key set below are what
    // tell it apart, besides paint and gun.
    const auto helicopter = BuildHelicopter(VehicleList::Helicopter, Palette::Navy, MountedGun::PoliceGun);
    helicopter->Object().SetName("PoliceHelicopter");
    helicopter->humanDriverKey = PoliceDriverKey;
    return helicopter;
}

}  // namespace Content::Vehicles
