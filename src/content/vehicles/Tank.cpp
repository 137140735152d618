/*
 * Builds the tank from simple shapes and wires it up for driving and firing. `MakeTank` has the
 * chassis make the vehicle and its rig, then hangs hull, tracks, road wheels and turret on them,
 * and last sets damage, gun, controller and wreck. The turret is a body of its own on a hinge, so
 * it turns by torque and passes its recoil on to the hull. The shared measures at the top keep
 * meshes, wheels and colliders in line, so change a size there and not in a single mesh.
 */
#include "content/vehicles/Tank.h"

#include "content/vehicles/Drivers.h"

#include "content/combat/Weapons.h"
#include "content/foundation/SoundSources.h"
#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/Meshes.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/vehicles/controllers/TankController.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/guns/TankGunController.h"
#include "game/vehicles/kinds/DrivableTank.h"

namespace Content::Vehicles {

using namespace Engine;
using namespace Game::Vehicle;
using Game::Character::CharacterController::DamageType;

namespace {

// Metres.
constexpr float Deck = 1.5f;
constexpr float TrackX = 1.3f;
constexpr float TrackWidth = 0.56f;
constexpr float WheelRadius = 0.42f;
constexpr float WheelPitch = 0.92f;
constexpr float BarrelLength = 3.1f;
// The turret's origin in the tank's space, set on the deck; the turret's mesh, hinge and collider
// all start from it.
constexpr Vec3 TurretRing{0, Deck, -0.2f};
constexpr Vec3 TurretSize{2.1f, 0.75f, 2.6f};
constexpr Color Armour = Color::Hex(0x78884A);

Ref<Mesh> HullMesh() {
    MeshBuilder mesh;
    // The lower hull ends at 1.05, just where the box above it begins, so the two must change
    // together.
    mesh.Paint(Armour.Shaded(0.7f)).Extrusion({{-2.6f, 1.05f}, {2.75f, 1.05f}, {2.1f, 0.4f}, {-2.2f, 0.4f}}, 2);
    mesh.Paint(Armour).TaperedBox({0, (1.05f + Deck) / 2, 0.05f}, {3.25f, Deck - 1.05f, 5.5f}, {2.7f, 4.1f},
                                  {0, -0.5f});
    for (const float z : {-2.3f, -2.1f, -1.9f}) mesh.Paint(Palette::Charcoal).Block({0, Deck, z}, {1.6f, 0.03f, 0.12f});
    mesh.BothSides([&](int) {
        for (const float z : {-1.7f, -0.55f, 0.6f, 1.75f})
            mesh.Paint(Armour.Shaded(0.85f)).Box({1.62f, 0.92f, z}, {0.06f, 0.3f, 1.1f});
        mesh.Paint(Palette::Lamp).Box({1.15f, 1.2f, 2.5f}, {0.26f, 0.14f, 0.2f});
        mesh.Paint(Palette::Slate).Cylinder({0.25f, 1.3f, -2.75f}, {1.15f, 1.3f, -2.75f}, 0.22f);
    });
    return mesh.Build("TankHull");
}

Ref<Mesh> TurretMesh() {
    MeshBuilder mesh;
    // The lowest ring is narrower than the middle one, which makes the turret overhang its seat on
    // the deck.
    mesh.Paint(Armour).Loft(
        {{{0, 0, 0}, {1.8f, 2.1f}}, {{0, 0.22f, -0.1f}, TurretSize.XZ()}, {{0, TurretSize.y, -0.2f}, {1.6f, 2}}}, 0.4f);
    mesh.Paint(Armour.Shaded(0.75f))
        .Cylinder({0.35f, TurretSize.y, -0.4f}, {0.35f, TurretSize.y + 0.14f, -0.4f}, 0.34f);
    mesh.Paint(Palette::Brown).Box({0, 0.4f, -1.45f}, {1.2f, 0.34f, 0.3f});
    mesh.Paint(Palette::Ink).Cone({-0.55f, TurretSize.y, -0.9f}, {-0.55f, 2, -1.05f}, 0.02f, 0.01f, 4);
    mesh.Paint(Palette::Sand).Panel({-0.35f, TurretSize.y + 0.02f, 0}, {0.2f, 1.2f}, Vec3::Up);
    return mesh.Build("Turret");
}

Ref<Mesh> BarrelMesh() {
    MeshBuilder mesh;
    mesh.Paint(Armour.Shaded(0.8f)).BevelledBox({0, 0, 0.1f}, {0.6f, 0.42f, 0.6f}, 0.08f);
    // The barrel starts at the gun's origin and runs forward, so the muzzle lies exactly
    // `BarrelLength` ahead.
    mesh.Cone({}, Vec3::Forward * BarrelLength, 0.13f, 0.09f);
    mesh.Paint(Palette::Charcoal).Cylinder(Vec3::Forward * (BarrelLength - 0.35f), Vec3::Forward * BarrelLength, 0.14f);
    return mesh.Build("Barrel");
}

/// A belt whose texture runs along its length, seen from both sides.
Ref<Mesh> TrackMesh() {
    constexpr float LinksPerMetre = 3.5f;
    // Side view of the belt, as pairs of z and height, running forward along the ground and back
    // over the top.
    const std::vector<Vec2> path = {{-2, 0.02f},   {2, 0.02f},      {2.62f, 0.6f},
                                    {2.5f, 0.98f}, {-2.45f, 0.98f}, {-2.55f, 0.6f}};
    MeshBuilder mesh;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The remainder joins the last point to the first and so closes the belt.
        const Vec2 run = path[(i + 1) % path.size()] - path[i];
        const Vec2 middle = path[i] + run / 2;
        // The first push tilts the piece along its run, and the second turns it a quarter, so that
        // the panel's x follows the run and its y spans the track's width. The run from (2, 0.02)
        // to (2.62, 0.6) climbs at about 43 degrees and is pitched by -43.
        mesh.Push({0, middle.y, middle.x}, {-std::atan2(run.y, run.x) * Math::RadToDeg, 0, 0}).Push({}, {0, 90, 0});
        for (const Vec3 facing : {Vec3::Up, Vec3::Down}) {
            // The texture repeats by length, so links are equally long on every run: the 4 m on
            // the ground take 14 of them.
            mesh.Panel({}, {run.Length(), TrackWidth}, facing, {0, 0, run.Length() * LinksPerMetre, 1});
        }
        // Drops only the quarter turn. With x across the track again, the strips along both edges
        // can be placed; the later pop drops the tilt.
        mesh.Pop();
        mesh.BothSides([&](int) {
            mesh.Panel({TrackWidth / 2, 0.03f, 0}, {run.Length(), 0.08f}, Vec3::Right,
                       {0, 0, run.Length() * LinksPerMetre, 1});
        });
        mesh.Pop();
    }
    return mesh.Build("Track");
}

Ref<Material> TrackLinks() {
    // One link is four texels, the first of them dark, which reads as the gap between two links.
    return Materials::Textured(Texture::CreateLazily("TrackLinks", 4, 1, [] {
        Bitmap link(4, 1, Palette::Slate);
        link.Set(0, 0, Palette::Ink);
        return link;
    }));
}

// Adds one side's wheels from front to rear. Collider and visible wheel are pushed in the same
// pass, so the same index means the same wheel in both lists.
void AddRoadWheels(Ref<DrivableTank> tank, float side, Ref<Mesh> mesh) {
    for (int place = 2; place >= -2; --place) {
        // The hub is one radius above the ground, so the wheels just touch it at rest; the places
        // run from z 1.84 to -1.84.
        const Vec3 hub{side * TrackX, WheelRadius, WheelPitch * static_cast<float>(place)};
        const auto wheel = AddWheel(tank, "Spring", hub, WheelRadius);
        wheel->SidewaysStiffness = 1.2f;
        wheel->Mass = 60;
        (side < 0 ? tank->WheelCollidersLeft : tank->WheelCollidersRight).push_back(wheel);
        (side < 0 ? tank->WheelTransformLeft : tank->WheelTransformsRight)
            .push_back(AddMesh(tank->Wheels, "RoadWheel", mesh, hub)->Object());
    }
}

void AddHullAndTracks(Ref<DrivableTank> tank, Ref<SceneObject> rig) {
    const Ref<Mesh> hull = HullMesh();
    const Ref<Mesh> track = TrackMesh();
    const Ref<Material> links = TrackLinks();
    // The rig comes last, so its tracks are the ones that run.
    for (const auto& model : {tank->SimpleModel, rig}) {
        AddMesh(model, "Hull", hull);
        tank->TrackObjectLeft = AddMesh(model, "LeftTrack", track, Vec3::Left * TrackX, {links});
        tank->TrackObjectRight = AddMesh(model, "RightTrack", track, Vec3::Right * TrackX, {links});
    }
    // Smaller than the wheel that carries the tank, so that it stays inside the belt: with a
    // radius of 0.38 around a hub at 0.42 it ends at 0.04, above the lower run at 0.02, and it is
    // 0.1 narrower than the track.
    const Ref<Mesh> wheel = TyreMesh(WheelRadius - 0.04f, TrackWidth - 0.1f, Armour);
    for (const float side : {-1.0f, 1.0f}) AddRoadWheels(tank, side, wheel);
}

/// It sits among the wheels, since those are what an explosion hides and the wreck throws off.
void AddTurret(Ref<DrivableTank> tank) {
    tank->Tower = AddMesh(tank->Wheels, "Tower", TurretMesh(), TurretRing)->Object();
    tank->MainGun = AddMesh(tank->Tower, "MainGun", BarrelMesh(), {0, 0.42f, 1})->Object();
    // Being a child of the gun, the muzzle follows every turn and tilt. With the turret facing
    // ahead it is 1.92 up and 3.9 in front of the tank's origin.
    tank->MainGunOut = tank->MainGun->AddChild("MainGunOut", Vec3::Forward * BarrelLength);
    // A shot changes this body's speed by a fixed amount, so its mass sets how hard the hull is kicked.
    const auto body = tank->Tower->AddComponent<RigidBody>();
    body->SetMass(10);
    body->SetInertia(Vec3::One * 20);
    // On the turning axis, so that neither a slope nor a jolt of the hull swings the turret round
    // by its own weight.
    body->SetCenterOfMass({});
    const auto hinge = tank->Tower->AddComponent<HingeJoint>();
    // The axis is up, so the turret can turn against the hull but not tip.
    hinge->Connect(tank->MainRigidbody(), {}, Vec3::Up);
    hinge->Friction = 200;

    const auto box = tank->VehStatus()->Object().AddComponent<BoxCollider>();
    box->SetCenter(TurretRing + Vec3::Up * (TurretSize.y / 2));
    // The box belongs to the status object and does not turn with the tower. A square footprint,
    // 2.1 by 2.1, therefore fits about equally well whichever way the gun points.
    box->SetSize(TurretSize.WithZ(TurretSize.x));
}

Ref<SceneObject> GunController() {
    const auto gun = SceneObject::CreateTemplate("TankGun")->AddComponent<TankGunController>();
    gun->LauncherPrefab = TankCannon();
    gun->AudioSource = AddWorldSound(gun->Object());
    // Lets the turret go all the way round.
    gun->UseLimitsForRotation = false;
    return gun->Object();
}

Ref<SceneObject> Controller() {
    const auto controller = MakeController<TankController>("TankController", VehicleType::Tank);
    controller->EngineTorque = 1500;
    controller->BrakeTorque = 2500;
    controller->SteerTorque = 7;
    controller->TrackScrollSpeedMultipler = 25;
    // The factor falls in a straight line, so at 25 it is 0.85.
    controller->EngineTorqueCurve = Curve::Linear({{0, 1}, {50, 0.7f}});
    // The controller follows the player's volume itself.
    controller->EngineRunningAudioSource = controller->Object().AddComponent<AudioSource>();
    controller->EngineRunningAudioClip = SoundClip(Sound::TankEngineLoop);
    return controller->Object();
}

}  // namespace

Ref<SceneObject> TankCannon() {
    static const Ref<SceneObject> cannon = [] {
        // The gun is made on a mount that serves only for this, then copied into a template that
        // stands without it.
        const auto mounted = AddMountedGun(SceneObject::CreateTemplate("Mount"), MountedGun::Cannon);
        return CopyAsTemplate(mounted->Object(), "TankCannon");
    }();
    return cannon;
}

Ref<SceneObject> PoliceTankCannon() {
    static const Ref<SceneObject> cannon = [] {
        const auto mounted = AddMountedGun(SceneObject::CreateTemplate("Mount"), MountedGun::PoliceCannon);
        return CopyAsTemplate(mounted->Object(), "PoliceTankCannon");
    }();
    return cannon;
}

Ref<DrivableVehicle> MakeTank(VehicleList model) {
    // The height comes to 2.95. The hull's box ends at the deck, as `AddTurret` adds one for what
    // is above, and it starts at 0.42 to leave the ground to the wheels.
    const Chassis chassis{.Model = model,
                          .Mass = 6000,
                          .TopSpeed = 48,
                          .Health = 5000,
                          .Size = {3.3f, Deck + TurretSize.y + 0.7f, 5.5f},
                          .Hull = Bounds::FromCorners({-1.6f, 0.42f, -2.7f}, {1.6f, Deck, 2.7f}),
                          .Seat = {0, 0.6f, 0.5f},
                          .Motor = {0, Deck, -2.1f}};
    const auto tank = MakeVehicle<DrivableTank>(chassis);
    const auto rig = AddRig<VehicleSpecific>(tank, chassis);
    rig->HasRadio = false;
    // Needs the rig, which gets its own copy of hull and tracks beside the simple model.
    AddHullAndTracks(tank, rig->Object());
    // Needs the tank's main body to hinge on and its status object for the collider.
    AddTurret(tank);
    tank->vehicleTypeAnimation = VehicleType::Tank;
    tank->DamagePerSpeed = 60;
    tank->SpeedForImpact = 2;
    tank->DamagingFromCollision = false;
    tank->MaxAcceptableWaterHigh = Deck;
    tank->GunController = GunController();
    tank->VehicleControllerPrefab = Controller();
    tank->VehStatus()->IsArmored = true;
    tank->VehStatus()->Defence.defencePrimitives = {
        {DamageType::Bullet, 0.8f}, {DamageType::MeleeHit, 1}, {DamageType::Collision, 0.9f}};
    GiveWreck(tank, chassis);
    return tank;
}

// The same tank under another name and driver key. Its model stays `Tank`, so the model alone does
// not tell the two apart; the lighter cannon comes with `TankPursuer`, not from here.
Ref<DrivableVehicle> MakePoliceTank() {
    const auto tank = MakeTank(VehicleList::Tank);
    tank->Object().SetName("PoliceTank");
    tank->humanDriverKey = PoliceDriverKey;
    return tank;
}

}  // namespace Content::Vehicles
