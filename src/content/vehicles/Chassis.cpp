/*
 * Assembles the parts that vehicles have in common from the measures in a `Chassis`. `MakeFrame`
 * makes the root and its rigid body, then `FitOut` adds hull, sensors and points and the empty
 * `SimpleModel` and `Wheels` that later steps fill. Rig, doors, wheels and sounds are hung on
 * afterwards by the builder of each kind. `AddWheel` needs the `Wheels` object, and `AddPoints`
 * reads the centre of mass from the body, so frame and fitting out come first.
 */
#include "content/vehicles/Chassis.h"

#include "content/foundation/SoundSources.h"
#include "content/kit/Models.h"
#include "content/people/Skeleton.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/Drivers.h"
#include "content/vehicles/VehicleEffects.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/player/sensors/WaterSensor.h"
#include "game/vehicles/body/VehicleSource.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/kinds/OpenVehiclePoint.h"
#include "game/vehicles/rigs/CarSpecific.h"
#include "game/vehicles/rigs/SimpleWheelController.h"
#include "game/vehicles/rigs/VehicleSound.h"
#include "packages/ik/InteractionTrigger.h"

namespace Content::Vehicles {

using namespace Engine;
using namespace Game::Vehicle;

namespace {

constexpr float AirDrag = 0.08f;        // Per second.
constexpr float StandOff = 0.55f;       // Metres from the side to someone who stands at the door.
constexpr float KerbClearance = 0.16f;  // A door counts as blocked by whatever reaches above its point.
constexpr float ArmsLength = 0.9f;
constexpr float DoorReach = 1.6f;
constexpr Vec3 ChaseView{0, 0.2f, -2.6f};  // Where the camera would be for a vehicle of no size.
constexpr float ParkingBrake = 400;        // Newton metres.

// The inertia of a solid box, m / 12 times the sum of the squares of the two sides across each
// axis. A hull of 2 x 1 x 4 metres and 1200 kg gives (1 + 16, 4 + 16, 4 + 1) * 100 = (1700, 2000,
// 500).
Vec3 BoxInertia(const Chassis& chassis) {
    const Vec3 squared = Vec3::Scale(chassis.Hull.Size, chassis.Hull.Size);
    return Vec3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y} * (chassis.Mass / 12);
}

void AddHull(DrivableVehicle& vehicle, const Chassis& chassis) {
    using enum VehicleStatus::SmokeState;
    const auto box = AddSolidBox(vehicle.Object(), "Hull", Layer::BigDynamic, {}, chassis.Hull.Size);
    // The object stays at the vehicle's origin and only the collider is shifted, so whatever aims
    // at the status needs the hull's centre as an offset, as set below.
    box->SetCenter(chassis.Hull.Center);
    box->SetSurface(Bodywork());

    const auto status = box->Object().AddComponent<VehicleStatus>();
    status->_id = EnumName(chassis.Model);
    status->MainCollider = box;
    // Both are set, so that it starts at full health.
    status->Health->Max = status->Health->Current = chassis.Health;
    status->HitEffect = Game::Character::CharacterController::HitEffectType::Sparks;
    status->ExperienceForAKill = 30;
    status->SetNPCShootVectorOffset(chassis.Hull.Center);
    status->SmokePoint = vehicle.Object().AddChild("SmokePoint", chassis.Motor);
    status->CarSmokes = {{Low, PlumeTemplate(Plume::Smoke)},
                         {Medium, PlumeTemplate(Plume::BlackSmoke)},
                         {Critical, PlumeTemplate(Plume::Fire)}};
}

void AddSensors(DrivableVehicle& vehicle, const Chassis& chassis) {
    const Ref<SceneObject> root = vehicle.Object();
    // Places count from the ground, so the middle of the whole vehicle is half its height up.
    const Vec3 middle = Vec3::Up * (chassis.Size.y / 2);
    const auto outline = AddTriggerBox(root, "Source", Layer::SpecificSource, {}, chassis.Size);
    outline->SetCenter(middle);
    outline->Object().AddComponent<VehicleSource>()->sourceCollider = outline;

    // Spans from the ground to 0.8 m up, whatever the size of the vehicle.
    const auto probe = AddTriggerSphere(root, "WaterSensor", Layer::SpecificSensor, Vec3::Up * 0.4f, 0.4f);
    vehicle.WaterSensor = probe->Object().AddComponent<Game::Character::WaterSensor>();

    const auto optimizer = root->AddComponent<Culvane::Optimizer>();
    // Half the diagonal, the smallest sphere round the whole box: 2 x 1.5 x 6 metres has a
    // diagonal of 6.5 and so a radius of 3.25.
    optimizer->_radius = chassis.Size.Length() / 2;
    optimizer->_offset = middle;
}

void AddPoints(DrivableVehicle& vehicle, const Chassis& chassis) {
    const Ref<SceneObject> root = vehicle.Object();
    const Vec3 seat = chassis.Seat;
    const float beside = chassis.Size.x / 2 + StandOff;
    auto& points = vehicle.VehiclePoints;
    // Moves up with the height, and back with length and height together. A vehicle 1.5 m high and
    // 4.5 m long gets 0.2 + 1.65 = 1.85 up and 2.6 + 0.6 * 6 = 6.2 behind.
    points.cameraPoint = root->AddChild(
        "CameraPoint", ChaseView + Vec3(0, 1.1f * chassis.Size.y, -0.6f * (chassis.Size.z + chassis.Size.y)));
    points.CenterOfMass = root->AddChild("CenterOfMass", vehicle.MainRigidbody()->CenterOfMass());
    // A seated figure's hit box takes this point's local pose as its offset, so that has to be none.
    points.DriverPosition = root->AddChild("Seat", seat)->AddChild("DriverPosition");
    // The driver's seat mirrored across the middle. With a seat at x = 0, as on a bike, both fall
    // on the same spot.
    points.PassengerPosition = root->AddChild("PassengerPosition", seat.WithX(-seat.x));
    points.TrafficDriverPosition = root->AddChild("TrafficDriverPosition", Vec3::Forward * (chassis.Size.z / 2));
    // Whichever is further out: an arm's length from the seat, or 0.3 m clear of the side. A
    // central seat in a body 3 m wide gives min(-0.9, -1.8) = -1.8.
    const float pulling = std::min(seat.x - ArmsLength, -chassis.Size.x / 2 - 0.3f);
    points.pointForcePull = root->AddChild("ForcePull", {pulling, 0, seat.z}, Quat::FromYaw(90));
    points.JumpOutPosition = root->AddChild("JumpOut", {-beside - 0.7f, 0, seat.z - 0.8f});
    // Adds four points in the order entry, exit for negative x, then the same for positive x. On
    // each side the two share one pose, turned to face the vehicle.
    for (const float side : {-1.0f, 1.0f}) {
        for (const char* name : {"Entry", "Exit"}) {
            points.EnterFromPositions.push_back(
                root->AddChild(name, {side * beside, KerbClearance, seat.z}, Quat::FromYaw(-90 * side)));
        }
    }
    // Reaches 0.2 m beyond the points beside the vehicle: for a width of 2 m, 1 + 0.55 + 0.2 =
    // 1.75.
    vehicle.ExitLeftMinDistance = vehicle.ExitRightMinDistance = beside + 0.2f;
    vehicle.ExitUpMinDistance = chassis.Size.y + 0.3f;
}

// Returning at an object that is switched off drops its whole subtree, even children that are on
// themselves. A parent's meshes come before its children's.
void CollectShownMeshes(Ref<SceneObject> object, std::vector<Ref<MeshRenderer>>& found) {
    if (!object->IsActive()) return;
    for (const auto& mesh : object->GetComponents<MeshRenderer>()) found.push_back(mesh);
    for (const auto& child : object->Children()) CollectShownMeshes(child, found);
}

}  // namespace

Ref<SceneObject> MakeFrame(const Chassis& chassis) {
    const auto root = SceneObject::CreateTemplate(EnumName(chassis.Model));
    root->SetLayer(Layer::BigDynamic);
    const auto body = root->AddComponent<RigidBody>();
    body->SetMass(chassis.Mass);
    body->Drag = AirDrag;
    body->AngularDrag = 1;
    // A low centre of mass keeps it on its wheels in any corner.
    body->SetCenterOfMass(chassis.Hull.Center.WithY(chassis.Hull.Min().y + 0.1f));
    // Follows from the hull alone, so meshes and colliders added later do not enter into this
    // value.
    body->SetInertia(BoxInertia(chassis));
    return root;
}

void FitOut(Ref<DrivableVehicle> vehicle, const Chassis& chassis) {
    vehicle->MaxSpeed = chassis.TopSpeed;
    vehicle->humanDriverKey = CitizenDriverKey;
    // These two start empty. `AddWheel` puts its mounts and tyres under `Wheels`, so it cannot run
    // before this.
    vehicle->SimpleModel = vehicle->Object().AddChild("SimpleModel");
    vehicle->Wheels = vehicle->Object().AddChild("Wheels");
    AddHull(*vehicle, chassis);
    AddSensors(*vehicle, chassis);
    AddPoints(*vehicle, chassis);
}

void FitRig(Ref<DrivableVehicle> vehicle, Ref<VehicleSpecific> rig, const Chassis& chassis,
            const std::string& seatClip) {
    rig->Name = chassis.Model;
    rig->MaxWidth = chassis.Size.x;
    rig->MaxHeight = chassis.Size.y;
    rig->MaxLength = chassis.Size.z;
    rig->ArrowPosOffset = Vec3::Up * (chassis.Size.y + 0.9f);  // Clear of the roof.
    // Both skeletons sit at the same hips, one in the driving pose and one dead, so that either
    // can stand in for the other.
    rig->Skeleton = rig->Object().AddChild("Skeleton", chassis.Seat);
    People::AddPosedSkeleton(rig->Skeleton, seatClip);
    rig->SkeletonDead = rig->Object().AddChild("SkeletonDead", chassis.Seat);
    People::AddPosedSkeleton(rig->SkeletonDead, "DeadAtWheel");
    // Templates keep the rig switched off, which also makes `ShownMeshes` pass over it.
    rig->Object().SetActive(false);
    vehicle->VehicleSpecificPrefab = rig;
}

void AllowRepainting(Ref<DrivableVehicle> vehicle, Ref<Material> ownPaint) {
    vehicle->defaultMaterial = {ownPaint};
    vehicle->variantColor = true;
}

void GiveVoice(Ref<DrivableVehicle> vehicle, Ref<CarSpecific> rig, Sound engine) {
    rig->EngineSounds = {SoundClip(engine)};
    rig->GearShiftSound = SoundClip(Sound::GearShift);
    rig->BrakeSound = SoundClip(Sound::Skid);
    // Each call makes a new sound template. It takes its engine clips from the rig, so the rig's
    // list has to be filled first.
    vehicle->SoundsPrefab = SceneObject::CreateTemplate("VehicleSound")->AddComponent<VehicleSound>();
    vehicle->SoundsPrefab->EngineSounds = rig->EngineSounds;
}

Ref<SceneObject> AddDoor(Ref<DrivableVehicle> vehicle, bool onTheLeft, Pose stand, Vec3 handle) {
    constexpr float DoorPointRadius = 0.25f;  // Metres.
    const auto door = vehicle->Object().AddChild(onTheLeft ? "LeftDoor" : "RightDoor");
    const auto point = door->AddChild("DoorPoint", stand.Position, stand.Rotation);
    const auto grip = point->AddComponent<Ik::InteractionObject>();
    // A child of the door, not of the turned point, so `handle` is measured in the vehicle's own
    // axes like `stand.Position`.
    grip->Grip = door->AddChild("Handle", handle);
    // The door opens when the hand arrives at the handle, not when someone steps into range.
    grip->OnReached.Bind(point->AddComponent<OpenVehiclePoint>(), &OpenVehiclePoint::OpenVehicle);
    point->AddComponent<Ik::InteractionTrigger>()->Ranges = {{DoorReach, {{grip, {Ik::Effector::LeftHand}}}}};
    // A passenger finds the door to open by this.
    MakeTriggerSphere(point, Layer::SpecificSource, DoorPointRadius, Vec3::Up);
    return point;
}

Ref<Wheel> AddWheel(Ref<DrivableVehicle> vehicle, const std::string& name, Vec3 hub, float radius, Ref<Mesh> mesh,
                    float travel) {
    const auto mount = vehicle->Wheels->AddChild(name);
    const auto wheel = mount->AddComponent<Wheel>();
    wheel->Radius = radius;
    wheel->SuspensionDistance = travel;
    // A new wheel starts with its brake on, which holds the vehicle until something sets another
    // torque.
    wheel->BrakeTorque = ParkingBrake;
    // The mount is the top of the spring, so it goes above the hub by the part of the travel still
    // left at rest. With a travel of 0.3 and a rest compression of 0.4 that is 0.3 * 0.6 = 0.18 m.
    // Putting it at the hub itself would let the wheel rest too low.
    mount->SetLocalPosition(hub + Vec3::Up * (wheel->SuspensionDistance * (1 - wheel->RestCompression)));
    // Without a mesh this is a wheel for the physics alone, with no tyre or skid marks.
    if (!mesh) return wheel;

    // The game hides a wheel's own child while the player is not driving; beside it, the tyre turns in traffic too.
    const auto visuals = mount->AddComponent<SimpleWheelController>();
    visuals->Wheel = wheel;
    visuals->WheelModel = AddMesh(vehicle->Wheels, name + "Tyre", mesh, hub)->Object();
    visuals->trailGraphic = SkidMark();
    return wheel;
}

Ref<AudioSource> AddLoopSource(Ref<SceneObject> object, float volume, float hearingDistance) {
    const auto source = AddWorldSound(object, volume, hearingDistance);
    source->Loop = true;
    source->MinDistance = 8;
    return source;
}

// The three sources sit on children of their own, so they can sound at once. Only the skid gets
// its clip here; the engine and brake sources are left without one.
void FitController(Ref<VehicleController> controller, VehicleType kind) {
    SceneObject& root = controller->Object();
    controller->VehicleType = kind;
    controller->EngineAudioSource = AddLoopSource(root.AddChild("Engine"), 0.55f);
    controller->BrakeAudioSource = AddLoopSource(root.AddChild("Brakes"), 0.4f);
    controller->SkidAudio = AddLoopSource(root.AddChild("Skid"), 0.4f);
    controller->SkidAudio->Clip = SoundClip(Sound::Skid);
}

std::vector<Ref<MeshRenderer>> ShownMeshes(Ref<SceneObject> object) {
    std::vector<Ref<MeshRenderer>> found;
    CollectShownMeshes(object, found);
    return found;
}

// World position, rotation and scale become local ones on the copy, which is right only while
// `root` stands at the origin, unturned and unscaled. Under a root at (5, 0, 0) the copy would
// land 5 m off.
Ref<MeshRenderer> CopyMesh(Ref<MeshRenderer> original, Ref<SceneObject> root) {
    const SceneObject& place = original->Object();
    const auto copy = root->AddChild(place.Name(), place.Position(), place.Rotation());
    copy->SetLocalScale(place.WorldScale());
    return ShowMesh(copy, original->Mesh, original->Materials);
}

}  // namespace Content::Vehicles
