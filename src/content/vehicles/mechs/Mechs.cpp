/*
 * Builds two mechs, a two-legged walker and a six-legged spider. Each maker hangs a cabin and legs
 * on a Pelvis, fills a MechGait as the legs are added, and hands both to BringToLife for springs,
 * animation and damage settings; guns and controller follow. The leg names tie it together: AddLeg
 * names the objects by them, and the clips of MechGraph turn the bones of those names.
 */
#include "content/vehicles/mechs/Mechs.h"

#include "content/combat/Weapons.h"
#include "content/foundation/SoundSources.h"
#include "content/kit/Palette.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/Meshes.h"
#include "content/vehicles/mechs/MechGaits.h"
#include "content/vehicles/mechs/MechStride.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Wheel.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/mechs/DrivableMech.h"
#include "game/vehicles/mechs/MechAnimationController.h"
#include "game/vehicles/mechs/MechBigfootController.h"
#include "game/vehicles/mechs/MechGunController.h"
#include "game/vehicles/mechs/MechSpiderController.h"

namespace Content::Vehicles {

using namespace Engine;
using namespace Game::Mech;
using namespace CalveraGames::Mech;
using Game::Character::CharacterController::DamageType;
using Game::Vehicle::VehicleSpecific;
using Game::Vehicle::VehicleType;

namespace {

// In the cabin's space.
constexpr Vec3 RightMuzzle{1.15f, 0.45f, 1.7f};
// The rack, its rockets and the launch point are all placed from here, so they move as one.
constexpr Vec3 RocketRack{0, 1.3f, -0.3f};

Ref<Mesh> CabinMesh(Color armour) {
    MeshBuilder mesh;
    mesh.Paint(Palette::Charcoal).Cylinder({0, -0.25f, 0}, {0, 0.1f, 0}, 0.6f);
    mesh.Paint(armour).BevelledBox({0, 0.55f, 0}, {1.7f, 1.05f, 1.9f}, 0.25f);
    mesh.Paint(Palette::DarkGlass).BevelledBox({0, 0.68f, 0.85f}, {1.1f, 0.5f, 0.45f}, 0.12f);
    mesh.Paint(Palette::Slate).BevelledBox(RocketRack, {1, 0.45f, 0.9f}, 0.06f);
    for (const float x : {-0.3f, 0.0f, 0.3f}) {
        mesh.Paint(Palette::Red).Cone(RocketRack + Vec3(x, 0, 0.45f), RocketRack + Vec3(x, 0, 0.7f), 0.11f);
        mesh.Paint(Palette::Ink).Box({x, 0.55f, -0.96f}, {0.16f, 0.45f, 0.06f});
    }
    mesh.BothSides([&](int) {
        // The housing ends at z 0.7 and the barrel starts at 0.6, so no gap shows between them.
        // The barrel's far end is the point the lasers use.
        mesh.Paint(armour.Shaded(0.75f)).BevelledBox(RightMuzzle.WithZ(0.1f), {0.5f, 0.55f, 1.2f}, 0.1f);
        mesh.Paint(Palette::Charcoal).Cylinder(RightMuzzle.WithZ(0.6f), RightMuzzle, 0.1f);
    });
    return mesh.Build("MechCabin");
}

// The joint is the mesh's origin, so turning the object bends the limb at its top end.
Ref<Mesh> LimbMesh(Vec3 end, float thickness, Color color, bool withFoot) {
    MeshBuilder mesh;
    mesh.Paint(Palette::Charcoal).Sphere({}, thickness * 0.75f);
    mesh.Paint(color).Beam({}, end, {thickness, thickness});
    if (withFoot) mesh.Paint(Palette::Charcoal).BevelledBox(end, Vec3(1.6f, 0.6f, 2.6f) * thickness, 0.05f);
    return mesh.Build("MechLimb");
}

/// Each place is measured from the joint before it.
struct LegShape {
    Vec3 Hip;
    Vec3 Knee;
    Vec3 Foot;
    float Thickness;
};

void AddLeg(Ref<SceneObject> pelvis, const std::string& name, const LegShape& leg, Color armour) {
    // The shin is a child of the thigh and sits at its far end, so it follows the hip and a clip
    // need only add the bend of the knee.
    SceneObject& thigh = AddMesh(pelvis, name, LimbMesh(leg.Knee, leg.Thickness, armour, false), leg.Hip)->Object();
    AddMesh(thigh, name + "Shin", LimbMesh(leg.Foot, leg.Thickness * 0.85f, Palette::Steel, true), leg.Knee);
}

// Seat and motor are measured down from the top: a height of 3.3 puts the seat at 2.2 and the
// motor at 2.8. The hull starts 0.45 up, which leaves the feet room below it.
Chassis ChassisOf(VehicleList model, float width, float height) {
    return {.Model = model,
            .Mass = 4000,
            .TopSpeed = 25,
            .Health = 4000,
            .Size = {width, height, width},
            .Hull = Bounds::FromCorners({-1.1f, 0.45f, -1.1f}, {1.1f, height, 1.1f}),
            .Seat = {0, height - 1.1f, 0},
            .Motor = {0, height - 0.5f, -1}};
}

void AddCabin(Ref<DrivableMech> mech, Ref<SceneObject> parent, Color armour) {
    SceneObject& cabin = AddMesh(parent, "Cabin", CabinMesh(armour))->Object();
    mech->LasergunPoint1 = cabin.AddChild("LeftLaser", RightMuzzle.WithX(-RightMuzzle.x));
    mech->LasergunPoint2 = cabin.AddChild("RightLaser", RightMuzzle);
    // Ahead of the rockets' tips, z 1.5 against 0.4, so that a shot starts clear of the mesh.
    mech->LauncherPoint1 = cabin.AddChild("Launcher", RocketRack + Vec3(0, 0.3f, 1.8f));
}

Ref<SceneObject> Guns(MountedGun launcher) {
    const auto guns = SceneObject::CreateTemplate("MechGuns")->AddComponent<MechGunController>();
    guns->RangedWeaponPrefab = MountedGunTemplate(MountedGun::Laser)->Object();
    guns->LauncherPrefab = MountedGunTemplate(launcher)->Object();
    AddWorldSound(guns->Object());
    return guns->Object();
}

// Returns the controller as its own class, so that MakeWalkerMech can go on to set members of
// MechBigfootController.
template <class Controller>
Ref<Controller> AddController(Ref<DrivableMech> mech) {
    const auto controller = MakeController<Controller>(mech->Object().Name() + "Controller", VehicleType::Mech);
    controller->GroundMask = Mask::Scenery;
    controller->FootStepsClip = SoundClip(Sound::MechStep);
    controller->IdleClip = SoundClip(Sound::MechHumLoop);
    controller->StadUp = controller->SitDown = SoundClip(Sound::Servo);
    mech->VehicleControllerPrefab = controller->Object();
    return controller;
}

/// Makes a machine of the figure that hangs on `pelvis`, under `SimpleModel`.
void BringToLife(Ref<DrivableMech> mech, const Chassis& chassis, Ref<SceneObject> pelvis, const MechGait& gait) {
    SceneObject& root = mech->Object();
    AddRig<VehicleSpecific>(mech, chassis)->HasRadio = false;
    GiveWreck(mech, chassis);
    // Among the wheels the figure shows whether it is driven or not, and goes with an explosion.
    pelvis->SetParent(mech->Wheels);
    // Unseen springs carry it over kerbs.
    for (const float x : {-0.9f, 0.9f}) {
        for (const float z : {-0.9f, 0.9f}) {
            const auto spring = AddWheel(mech, "Spring", {x, 0.4f, z}, 0.4f);
            spring->ForwardStiffness = spring->SidewaysStiffness = 0.6f;
            // MechStride sets no speed while there is no controller, so an empty mech has to be
            // held by its brakes.
            spring->BrakeTorque = 4000;
        }
    }
    // The graph is built from the legs as they stand now, so the gait has to be complete before
    // this call.
    root.AddComponent<Animator>()->SetGraph(MechGraph(gait));
    // On the same object as the Animator and the vehicle, since it looks both up with
    // GetComponent.
    root.AddComponent<MechStride>();
    mech->AnimationController = root.AddComponent<MechAnimationController>();
    mech->VehiclePoints.cameraPoint->SetLocalPosition({0, 4.2f, -8});
    mech->vehicleTypeAnimation = VehicleType::Mech;
    mech->DamagingFromCollision = false;
    mech->SpeedForImpact = 2;
    mech->DamagePerSpeed = 40;
    // The limit is the height of the standing pelvis: 2.1 for the walker, 1.1 for the spider.
    mech->MaxAcceptableWaterHigh = gait.Height;
    mech->VehStatus()->IsArmored = true;
    mech->VehStatus()->Defence.defencePrimitives = {{DamageType::Bullet, 0.6f}, {DamageType::MeleeHit, 1}};
}

}  // namespace

Ref<DrivableVehicle> MakeWalkerMech(VehicleList model) {
    constexpr Color Armour = Palette::Orange;
    const Chassis chassis = ChassisOf(model, 2.6f, 3.3f);
    const auto mech = MakeVehicle<DrivableMech>(chassis);
    MechGait gait{.Legs = {}, .Height = 2.1f, .ParkedHeight = 1.45f, .Speed = 6, .Cycle = 0.9f};
    const auto pelvis = mech->SimpleModel->AddChild("Pelvis", Vec3::Up * gait.Height);
    AddCabin(mech, pelvis, Armour);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0 ? "LeftLeg" : "RightLeg";
        // From the pelvis at 2.1 the joints go down 0.15, 0.9 and 0.93, which leaves the ankle
        // 0.12 up. Half the foot's height is about 0.107, so the sole all but rests on the ground.
        // Change the gait's Height and these together.
        AddLeg(pelvis, name, {{side * 0.7f, -0.15f, 0}, {0, -0.9f, -0.4f}, {0, -0.93f, 0.4f}, 0.42f}, Armour);
        gait.Legs.push_back({name, {-32, 0, 0}, {-35, 0, 0}, {25, 0, 0}, side < 0});
    }
    BringToLife(mech, chassis, pelvis, gait);
    mech->GunControllerPrefab = Guns(MountedGun::Rockets);
    const auto controller = AddController<MechBigfootController>(mech);
    controller->toSideRotation = controller->toBackRotation = SoundClip(Sound::Servo);
    return mech;
}

Ref<DrivableVehicle> MakeSpiderMech(VehicleList model) {
    constexpr Color Armour = Palette::Teal;
    const Chassis chassis = ChassisOf(model, 3.6f, 2.5f);
    const auto mech = MakeVehicle<DrivableMech>(chassis);
    MechGait gait{.Legs = {}, .Height = 1.1f, .ParkedHeight = 0.6f, .Speed = 7.5f, .Cycle = 0.5f};
    const auto pelvis = mech->SimpleModel->AddChild("Pelvis", Vec3::Up * gait.Height);
    MeshBuilder belly;
    AddMesh(pelvis, "Belly",
            belly.Paint(Palette::Slate).BevelledBox({0, -0.15f, 0}, {1.5f, 0.55f, 2.2f}, 0.2f).Build("Belly"));
    // The controller turns this part's back to where the view points.
    mech->rotatedPart = pelvis->AddChild("Turret", Vec3::Up * 0.35f, Quat::FromYaw(180));
    // The second half turn undoes the first, so the cabin faces ahead although the turret faces
    // back.
    AddCabin(mech, mech->rotatedPart->AddChild("Facing", {}, Quat::FromYaw(180)), Armour);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float row : {-1.0f, 0.0f, 1.0f}) {
            // Counts the legs already pushed, so the names run from Leg0 to Leg5 without a repeat.
            const std::string name = fmt::format("Leg{}", gait.Legs.size());
            AddLeg(pelvis, name,
                   {{side * 0.7f, -0.15f, row * 0.8f},
                    {side * 0.9f, 0.35f, row * 0.5f},
                    {side * 0.5f, -1.24f, row * 0.3f},
                    0.22f},
                   Armour);
            // The legs step in threes: the middle one on the left with the front and back ones on
            // the right, then the other three. Multiplying by side mirrors the angles, so that 22
            // on the left and -22 on the right both swing a leg forward.
            gait.Legs.push_back(
                {name, {0, -22 * side, 0}, {0, 0, 30 * side}, {0, 0, 40 * side}, (row == 0) == (side < 0)});
        }
    }
    BringToLife(mech, chassis, pelvis, gait);
    // Has to wait for BringToLife, which creates the AnimationController.
    mech->AnimationController->isSpider = true;
    mech->GunControllerPrefab = Guns(MountedGun::HomingRockets);
    AddController<MechSpiderController>(mech);
    return mech;
}

}  // namespace Content::Vehicles
