/*
 * Turns a table of designs into complete drivable cars. `MakeCar` looks up the design, derives a
 * chassis from it, and has `BuildCar` add the body, the rig with its moving doors, the wheels, the
 * colliders and the wreck; the police car then gets its siren. The dimensions come from the
 * design's `CarShape`, so meshes, doors, wheels and colliders stay in step when a shape changes.
 * The door graph and the controller template are made once, on first use, and shared by all cars.
 * Forces are scaled by mass, so that a heavy car answers much like a light one.
 */
#include "content/vehicles/cars/Cars.h"

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/Drivers.h"
#include "content/vehicles/VehicleEffects.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/drivers/PoliceSiren.h"
#include "game/vehicles/rigs/CarSpecific.h"
#include "game/vehicles/rigs/SteeringWheels.h"
#include "packages/animation_messages/AnimationMessages.h"

namespace Content::Vehicles {

using namespace Engine;
using namespace Game::Vehicle;

namespace {

/// The game's forces are made for a car of this many kilograms.
constexpr float StandardMass = 1500;
constexpr float TyreWidth = 0.26f;
constexpr float TrafficPull = 480000;

// The sedan, the taxi and the police car share these lines and differ in their trim alone, so a
// change here alters all three. The values follow the order of the fields in `CarShape`.
CarShape Saloon(decltype(CarShape::Trim) trim) {
    return {4.5f, 1.86f, 0.74f, 0.96f, 0.94f, 1.5f, {-1.55f, -1, 0.35f, 1.02f}, 0.35f, 1.42f, -1.38f, trim};
}

// Built on the first call and kept until the program ends, so references into the table stay
// valid. A row that leaves out the last value takes the roof of its own shape as `Height`; the van
// and the truck give one because their holds stand higher.
const std::vector<CarDesign>& Designs() {
    using enum VehicleList;
    const CarShape hatchback{3.8f,  1.76f, 0.76f, 0.96f,           0.96f, 1.54f, {-1.78f, -1.4f, 0.2f, 0.88f},
                             0.33f, 1.22f, -1.2f, AddHatchbackTrim};
    const CarShape coupe{4.4f,  1.96f, 0.6f,   0.86f,        0.88f, 1.3f, {-1.6f, -0.75f, 0.15f, 0.92f},
                         0.34f, 1.36f, -1.34f, AddSportsTrim};
    const CarShape van{4.9f,  1.96f, 0.92f,  1.18f,     1.18f, 1.9f, {0.15f, 0.15f, 1.05f, 1.6f},
                       0.37f, 1.72f, -1.45f, AddVanTrim};
    const CarShape lorry{6.4f,  2.1f,  1.2f,   1.45f,       1.2f, 2.2f, {0.85f, 0.85f, 1.75f, 2.1f},
                         0.46f, 2.42f, -1.85f, AddTruckTrim};
    // Model, shape, paint, keeps it; mass, top speed, power, grip, health; engine, height.
    static const std::vector<CarDesign> designs = {
        {Sedan, Saloon(nullptr), Palette::Blue, false, 1500, 135, 1, 1.9f, 700, Sound::EngineLoop},
        {Hatchback, hatchback, Palette::Teal, false, 1300, 120, 0.95f, 2, 600, Sound::EngineLoop},
        {SportsCar, coupe, Palette::Red, false, 1400, 180, 1.5f, 2.4f, 650, Sound::SportEngineLoop},
        {Van, van, Palette::Orange, false, 1800, 110, 0.8f, 1.7f, 900, Sound::TruckEngineLoop, 2},
        {Taxi, Saloon(AddTaxiTrim), Palette::Yellow, true, 1500, 130, 1, 1.9f, 800, Sound::EngineLoop},
        {Truck, lorry, Palette::Green, false, 2400, 100, 0.7f, 1.6f, 1400, Sound::TruckEngineLoop, 3.1f},
        {PoliceCar, Saloon(AddPoliceTrim), Palette::Navy, true, 1500, 140, 1.2f, 2.1f, 900, Sound::SportEngineLoop},
    };
    return designs;
}

// Gives one door its own layer, so that both can move independently. `side` forms the trigger,
// such as "OpenLeft", and the name of the turned object, "LeftLeaf", which must match the child
// made in `AddDoors`. The door opens in 0.3 seconds, waits for 1.1, and shuts by itself in 0.3.
void AddDoorLayer(AnimationGraph& graph, const std::string& side, float swing) {
    constexpr float SwingTime = 0.3f;  // Seconds.
    constexpr float OpenTime = 1.1f;
    // Two keys, one at each end of the clip. Equal angles give a clip that holds the door still,
    // and its length is then the waiting time.
    const auto turning = [leaf = side + "Leaf"](float from, float to, float seconds) {
        return ClipBuilder(leaf, seconds).Rotate(0, leaf, {0, from, 0}).Rotate(seconds, leaf, {0, to, 0}).Build();
    };
    const std::string open = "Open" + side;
    GraphLayer& door = graph.AddLayer();
    door.State("Shut", turning(0, 0, SwingTime));
    door.State("Opening", turning(0, swing, SwingTime));
    door.State("Open", turning(swing, swing, OpenTime));
    door.State("Closing", turning(swing, 0, SwingTime)).With<AnimationMessages::RaiseInState>("DoorClose", 0.9f);
    door.Go("Shut", "Opening").On(open).Over(0);
    door.Go("Opening", "Open").AtEnd().Over(0);
    // A second person at an open door starts the wait again, so the door does not shut on them.
    door.Go("Open", "Open").On(open).Over(0);
    door.Go("Open", "Closing").AtEnd().Over(0);
    // The leaf may be at any angle here, so this change alone does not ask for a blend of zero.
    // The others join clips at the same angle and can switch at once.
    door.Go("Closing", "Open").On(open);
    door.Go("Closing", "Shut").AtEnd().Over(0);
}

Ref<AnimationGraph> DoorGraph() {
    static const auto graph = [] {
        const auto made = MakeAsset<AnimationGraph>("CarDoors");
        // The leaves themselves are not mirrored, only the panels below them, so the two doors
        // need opposite angles to swing outwards.
        AddDoorLayer(*made, "Left", 62);
        AddDoorLayer(*made, "Right", -62);
        return made;
    }();
    return graph;
}

// One template serves every car, so a value set on it holds for all models. What differs between
// cars belongs on the car or its rig.
Ref<SceneObject> Controller() {
    static const auto controller = [] {
        const auto made = MakeController<CarController>("CarController", VehicleType::Car);
        made->ScratchParticles = PuffTemplate(Puff::Sparks);
        made->standartFrictionMaterial = Bodywork();
        return made;
    }();
    return controller->Object();
}

void AddDoors(Ref<DrivableCar> car, CarSpecific& rig, const CarShape& shape, const MaterialList& finishes) {
    const auto leaves = rig.Object().AddChild("Doors");
    const Ref<Mesh> mesh = DoorMesh(shape);
    // Both doors use the mesh of the right one. On the left, x is scaled by -1, which mirrors the
    // hinge's place and the panel.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 mirror{side, 1, 1};
        const auto hinge =
            leaves->AddChild(side < 0 ? "LeftLeaf" : "RightLeaf", Vec3::Scale(shape.RightHinge(), mirror));
        AddMesh(hinge, "Panel", mesh, {}, finishes)->Object().SetLocalScale(mirror);

        const Vec3 handle{side * shape.Width / 2, shape.Belt - 0.17f, shape.DoorRear() + 0.18f};
        // The driver stands 0.55 out from the side and faces the car. On the right of a saloon
        // that is x = 0.93 + 0.55 = 1.48, with a yaw of -90.
        AddDoor(car, side < 0, {handle.Flat() + Vec3(side * 0.55f, 0, -0.05f), Quat::FromYaw(-90 * side)}, handle);
    }
    // The animator sits on the parent of both leaves, because the clips find them by name below
    // it.
    rig.CarAnimator = leaves->AddComponent<Animator>();
    rig.CarAnimator->SetGraph(DoorGraph());
    car->delayGetOut = 0.1f;
}

void AddCarRig(Ref<DrivableCar> car, const CarDesign& design, const MaterialList& finishes) {
    const auto rig = AddRig<CarSpecific>(car, ChassisOf(design));
    const float weight = design.Mass / StandardMass;
    // For the truck, 2400 / 1500 gives a weight of 1.6, and so a pull of 768000 and a brake torque
    // of 640.
    rig->PullForce = Math::RoundToInt(TrafficPull * weight);
    rig->BrakeTorque = 400 * weight;
    GiveVoice(car, rig, design.Engine);
    AddMesh(rig->Object(), "Body", CarMesh(design.Shape, false), {}, finishes);
    SceneObject& lamps =
        AddMesh(rig->Object(), "BrakeLights", BrakeLightMesh(design.Shape), {}, {Materials::Glowing()})->Object();
    // Dark until the rig's owner of `Taillights` switches them on.
    lamps.SetActive(false);
    rig->Taillights = {lamps};
    AddDoors(car, *rig, design.Shape, finishes);
}

void AddRunningGear(Ref<DrivableCar> car, const CarDesign& design) {
    const CarShape& shape = design.Shape;
    const Ref<Mesh> tyre = TyreMesh(shape.WheelRadius, TyreWidth, Palette::Silver);
    const auto steering = car->Object().AddComponent<SteeringWheels>();
    for (const bool front : {true, false}) {
        for (const float side : {-1.0f, 1.0f}) {
            // The saloon's hub is at (1.86 - 0.26 + 0.02) / 2 = 0.81, so the tyre's outer face, at
            // 0.94, stands 1 cm out of the body. A hub one radius high puts the bottom of the tyre
            // at y = 0.
            const Vec3 hub{side * (shape.Width - TyreWidth + 0.02f) / 2, shape.WheelRadius,
                           front ? shape.FrontAxle : shape.RearAxle};
            const auto name = fmt::format("{}{}", front ? "Front" : "Rear", side < 0 ? "Left" : "Right");
            const auto wheel = AddWheel(car, name, hub, shape.WheelRadius, tyre);
            wheel->SidewaysStiffness = design.Grip;
            if (front) steering->Wheels.push_back(wheel);
        }
    }

    // Part of the thrust comes through the tyres. The gears do not weaken that part, nor does the top speed end it, so
    // the drag is made to match it there.
    const float weight = design.Mass / StandardMass;
    car->enableOnStart = true;
    car->Acceleration = 1.15f * design.Power * weight;
    // Torque divided by radius is the push at the road, so the radius is a factor here to give
    // large and small wheels the same thrust.
    car->EngineTorque = 12 * shape.WheelRadius * design.Power * weight;
    // 15 / 135 gives the sedan about 0.11. More power needs more drag to end at the same speed,
    // and a higher top speed needs less.
    car->MainRigidbody()->Drag = 15 * design.Power / design.TopSpeed;
    car->StabilizationForce = 0.1f * weight;
    car->leanAngleSpeed = 1500 * weight;
    car->SteeringSpeed = 2.5f;
}

/// Leaves the windows open to bullets.
void AddRoofColliders(VehicleStatus& status, const CarDesign& design) {
    const CarShape& shape = design.Shape;
    const auto addBox = [&](Vec3 low, Vec3 high) {
        const auto box = status.Object().AddComponent<BoxCollider>();
        box->SetCenter((low + high) / 2);
        box->SetSize(high - low);
    };
    const float side = shape.Width / 2;
    // A slab 0.1 thick, drawn in by 0.25 on each side. The chassis hull ends at the belt, so the
    // space between the two stays open.
    addBox({0.25f - side, shape.Roof - 0.1f, shape.Windows.RoofRear},
           {side - 0.25f, shape.Roof, shape.Windows.RoofFront});
    // `Height` equals the roof unless the design gives another, so this holds for the van and the
    // truck only. Raising `Height` for any other car would close its rear with a solid box.
    const bool hasHold = design.Height > shape.Roof;
    if (hasHold) addBox({-side, shape.Belt, -shape.Length / 2}, {side, design.Height, shape.Windows.Rear});
}

Ref<SceneObject> AddBeacon(Ref<SceneObject> car, const char* name, Vec3 position, Color color) {
    MeshBuilder mesh;
    // 4 cm larger each way than the dull lamp of `AddPoliceTrim`, so the lit one hides it.
    mesh.Paint(color).Box({}, {0.5f, 0.15f, 0.24f});
    SceneObject& lamp = AddMesh(car, name, mesh.Build(name), position, {Materials::Glowing()})->Object();
    MeshBuilder halo;
    halo.Paint(color.WithAlpha(0.3f)).Ellipsoid({}, {0.5f, 0.28f, 0.36f});
    // A child of the lamp, so that switching the lamp also switches its glow.
    AddMesh(lamp, "Halo", halo.Build("Halo"), {}, {Materials::Additive()});
    lamp.SetActive(false);
    return lamp;
}

void AddSiren(Ref<DrivableCar> car, const CarShape& shape) {
    const auto siren = car->Object().AddComponent<PoliceSiren>();
    siren->RedLight = AddBeacon(car->Object(), "RedLight", BeaconAt(shape, -1), Color::Hex(0xFF3030));
    siren->BlueLight = AddBeacon(car->Object(), "BlueLight", BeaconAt(shape, 1), Color::Hex(0x3C8CFF));
    siren->ChangeLightTime = 0.2f;
    siren->SirenSound = SoundClip(Sound::SirenLoop);
    siren->SirenAudioSource = AddLoopSource(car->Object().AddChild("Siren"), 0.5f, 140);
    car->humanDriverKey = PoliceDriverKey;
}

}  // namespace

const CarDesign& DesignOf(VehicleList model) {
    // For a model without a design, `find` gives the end and `at` throws, where following the
    // iterator would be undefined.
    return Designs().at(std::ranges::find(Designs(), model, &CarDesign::Model) - Designs().begin());
}

// The hull runs from 0.3 above the ground to the belt, which leaves room for the wheels to work.
// The motor lies midway between the foot of the windscreen and the nose, at z = (1.02 + 2.25) / 2
// = 1.635 for a saloon.
Chassis ChassisOf(const CarDesign& design) {
    constexpr float Clearance = 0.3f;
    const CarShape& shape = design.Shape;
    const Vec3 corner{shape.Width / 2, 0, shape.Length / 2};
    return {.Model = design.Model,
            .Mass = design.Mass,
            .TopSpeed = design.TopSpeed,
            .Health = design.Health,
            .Size = {shape.Width, design.Height, shape.Length},
            .Hull = Bounds::FromCorners((-corner).WithY(Clearance), corner.WithY(shape.Belt)),
            .Seat = shape.DriverSeat(),
            .Motor = {0, shape.Belt, (shape.Windows.Front + corner.z) / 2}};
}

void BuildCar(Ref<DrivableCar> car, const CarDesign& design) {
    const MaterialList finishes = Finishes(design.Paint);
    // The taxi and the police car are known by their colours and are left out.
    if (!design.KeepsPaint) AllowRepainting(car, finishes.at(Painted));
    car->DamagePerSpeed = 6;
    car->VehicleControllerPrefab = Controller();
    // The simple model has its doors shut in one mesh; the rig's body has openings that `AddDoors`
    // fills.
    AddMesh(car->SimpleModel, "Body", CarMesh(design.Shape, true), {}, finishes);
    AddCarRig(car, design, finishes);
    AddRunningGear(car, design);
    AddRoofColliders(*car->VehStatus(), design);
    // Being 1.4 deep with its middle 0.7 ahead of the nose, the box begins at the nose and reaches
    // 1.4 m forward.
    AddTriggerBox(car->Object(), "FrontTrigger", Layer::BodySensor, {0, 0.8f, design.Shape.Length / 2 + 0.7f},
                  {design.Shape.Width, 1, 1.4f});
    GiveWreck(car, ChassisOf(design));
}

Ref<DrivableVehicle> MakeCar(VehicleList model) {
    const CarDesign& design = DesignOf(model);
    const auto car = MakeVehicle<DrivableCar>(ChassisOf(design));
    BuildCar(car, design);
    if (model == VehicleList::PoliceCar) AddSiren(car, design.Shape);
    return car;
}

}  // namespace Content::Vehicles
