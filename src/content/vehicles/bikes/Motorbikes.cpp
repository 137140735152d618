/*
 * Builds the two motorbikes from one shared assembly of frame, fork, rig, grips and voice, and
 * then gives each its own wheels and controller. The cruiser rolls on sprung wheels and steers by
 * a helm pivot in the rig. The sport bike rolls on two spheres with bodies of their own, joined to
 * the main body, and carries separate wheels for show. Assemble comes first, since the later steps
 * move or extend the rig's fork, and GiveWreck last, since it copies the finished model.
 */
#include "content/kit/Palette.h"
#include "content/people/HeroMotion.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/VehicleEffects.h"
#include "content/vehicles/bikes/BikeMeshes.h"
#include "content/vehicles/bikes/Bikes.h"
#include "content/vehicles/bikes/TwoWheeler.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SurfaceMaterial.h"
#include "game/vehicles/bikes/BikeTrigger.h"
#include "game/vehicles/bikes/MotoController.h"
#include "game/vehicles/bikes/MotoWheel.h"
#include "game/vehicles/bikes/MotorcycleController.h"
#include "game/vehicles/kinds/DrivableMotorcycle.h"
#include "game/vehicles/rigs/MotorcycleSpecific.h"
#include "packages/ik/InteractionObject.h"

namespace Content::Vehicles {

using namespace Engine;
using namespace Game::Vehicle;
using namespace Bike;

namespace {

// Matches the shared measures: from Headstock to FrontHub it is 0.62 down and 0.26 forward, about
// 22.7 degrees.
constexpr float Rake = 22;  // Degrees by which the fork leans back.

Ref<Ik::InteractionObject> AddGrip(Ref<SceneObject> parent, const char* name, Vec3 place) {
    // The place is given in the vehicle's measures and converted to the parent's, so the same
    // numbers serve for the rig and for the fork, whose origin is at Headstock.
    const auto grip = parent->AddChild(name, parent->PointToLocal(place))->AddComponent<Ik::InteractionObject>();
    grip->Holds = true;
    return grip;
}

/// Everything but the wheels and the controller. The rig's `handles` is the fork, which is not yet in any pivot.
Ref<MotorcycleSpecific> Assemble(Ref<DrivableMotorcycle> bike, const Chassis& chassis, VehicleType clips,
                                 Ref<Mesh> frame, Ref<Mesh> fork, Color paint) {
    using People::HeroEvent;
    // One set of finishes is used for the still model and the rig, so a new paint reaches both.
    const MaterialList finishes = Finishes(paint);
    AllowRepainting(bike, finishes.at(Painted));
    bike->BikeTrigger = MakeRideable(bike, clips);
    bike->startEvent = People::HeroEventDefinition(HeroEvent::StartRide);
    bike->stopEvent = People::HeroEventDefinition(HeroEvent::StopRide);
    AddMesh(bike->SimpleModel, "Frame", frame, {}, finishes);
    AddMesh(bike->SimpleModel, "Fork", fork, Headstock, finishes);

    const auto rig = AddRig<MotorcycleSpecific>(bike, chassis, "Ride");
    GiveVoice(bike, rig, Sound::BikeEngineLoop);
    rig->angleIdle = 5;
    AddMesh(rig->Object(), "Frame", frame, {}, finishes);
    rig->handles = AddMesh(rig->Object(), "Fork", fork, Headstock, finishes)->Object();
    // The grips are children of the fork, so the hands follow the steering; the pegs below hang on
    // the rig and stay with the frame. The left ones are the right ones with x negated.
    rig->leftHand = AddGrip(rig->handles, "LeftGrip", RightGrip.WithX(-RightGrip.x));
    rig->rightHand = AddGrip(rig->handles, "RightGrip", RightGrip);
    rig->leftFoot = AddGrip(rig->Object(), "LeftPeg", RightPeg.WithX(-RightPeg.x));
    rig->righFoot = AddGrip(rig->Object(), "RightPeg", RightPeg);
    return rig;
}

Ref<SceneObject> CruiserController() {
    const auto controller = MakeController<MotorcycleController>("CruiserController", VehicleType::Motorbike);
    controller->standartFrictionMaterial = Bodywork();
    controller->riderBalances = true;
    controller->SteerAngle = 58;
    controller->steerSensivity = 10;
    controller->controlOmega = 2;
    controller->lowSpeed = 9;
    controller->Brake = 850;
    return controller->Object();
}

Ref<SceneObject> SportController(Ref<SurfaceMaterial> tyres, float topSpeed) {
    const auto controller = MakeController<RivoScripts::MotoController>("SportBikeController", VehicleType::Motorbike);
    // From km/h to m/s: 165 becomes about 45.8. The speed keys of the curve below then fall at
    // about 39 and 50.4, where the factor reaches 0.
    const float top = topSpeed / 3.6f;
    controller->engineSettings = {
        .numOfGears = 7,
        .torque = 40,
        .accelerationCurve = Curve::Linear({{0, 560}, {1, 460}}),
        .accelerationBaseSpeedCurve = Curve::Linear({{0, 1}, {0.85f * top, 0.85f}, {1.1f * top, 0}}),
        .reversingSpeed = 3};
    controller->wheelFrictionSettings = {tyres, tyres, {2, 2}, {2, 2}};
    // The angle shrinks quickly along the curve: 24 at 5, 16 at 8.5, 8 at 12, and 1 at 50.
    controller->steerAngle = Curve::Linear({{0, 32}, {5, 24}, {12, 8}, {25, 2.8f}, {50, 1}});
    controller->steerControls = {4, 5};
    controller->leanCurve = Curve::Linear({{-1, -26}, {1, 26}});
    // Speeding up moves it a metre forward, which must still be behind the front wheel.
    controller->centerOfMassOffset = {0, 0.25f, -0.35f};
    return controller->Object();
}

// Makes one wheel as a body of its own, held at the hub by a joint to the bike's main body. The
// joint is added after the wheel's RigidBody, which it ties to the other. Nothing is shown yet;
// the caller adds the tyre.
Ref<SceneObject> AddRollingWheel(Ref<DrivableMotorcycle> bike, const char* name, Vec3 hub, Ref<SurfaceMaterial> tyre) {
    const auto wheel = bike->Wheels->AddChild(name, hub);
    const auto ball = wheel->AddComponent<SphereCollider>();
    ball->SetRadius(WheelRadius);
    ball->SetSurface(tyre);
    // Comes on top of the chassis, which is given 200.
    wheel->AddComponent<RigidBody>()->SetMass(40);
    const auto axle = wheel->AddComponent<ConfigurableJoint>();
    axle->Connect(bike->MainRigidbody());
    axle->Friction = 25;
    return wheel;
}

}  // namespace

Ref<DrivableVehicle> MakeCruiser(VehicleList model) {
    const Chassis chassis = ChassisOf(model, 500, 125, 450);
    const auto bike = MakeVehicle<DrivableMotorcycle>(chassis);
    const auto rig =
        Assemble(bike, chassis, VehicleType::Motorbike, CruiserFrame(), Fork(0.03f, true), Palette::Purple);
    // The controller turns the helm about its own z.
    rig->Helm = rig->Object().AddChild("Headstock", Headstock, Quat::FromEuler(-90 - Rake, 0, 0))->AddChild("Helm");
    // Takes the grips along, so the hands turn with the helm.
    rig->handles->SetParent(rig->Helm);
    rig->HelmAngle = 30;
    rig->MaxLeanAngle = 32;
    AddSprungWheels(bike, TyreMesh(WheelRadius, 0.16f, Palette::Silver));
    bike->Acceleration = 4.2f;
    bike->MainRigidbody()->Drag = 0.15f;
    bike->VehicleControllerPrefab = CruiserController();
    GiveWreck(bike, chassis);
    return bike;
}

Ref<DrivableVehicle> MakeSportBike(VehicleList model) {
    const Chassis chassis = ChassisOf(model, 200, 165, 400);
    const auto bike = MakeVehicle<DrivableMotorcycle>(chassis);
    const auto rig = Assemble(bike, chassis, VehicleType::MotoSport, SportFrame(), Fork(0.028f, false), Palette::Lime);
    // The same material goes on both wheel spheres and into the controller's friction settings, so
    // that what is set through the controller acts on the surface that touches the road.
    const auto rubber = MakeAsset<SurfaceMaterial>("Tyre");
    bike->frontWheel = AddRollingWheel(bike, "Front", FrontHub, rubber);
    bike->backWheel = AddRollingWheel(bike, "Rear", RearHub, rubber);
    // Just clear of the wheel, which is another body and would set it off.
    AddTriggerSphere(bike->Object(), "Feeler", Layer::CollisionSensor, FrontHub + Vec3(0, 0.38f, 0.38f), 0.12f)
        ->Object()
        .AddComponent<Kr::Scripts::MotoWheel>();

    // The front wheel's body is turned to steer but never spins, so the rig shows a wheel of its own.
    const Ref<Mesh> tyre = TyreMesh(WheelRadius, 0.17f, Palette::Gold);
    // Hangs on the rolling body and so turns with it.
    bike->visualBackWheel = AddMesh(bike->backWheel, "Tyre", tyre)->Object();
    // The still model gets its own front tyre, fixed at the hub.
    AddMesh(bike->SimpleModel, "FrontTyre", tyre, FrontHub);
    // The fork's origin is Headstock, so the hub is given relative to it, as (0, -0.62, 0.26). The
    // node sits at the wheel's centre, so the tyre can be spun about it.
    bike->visualFrontWheel = rig->handles->AddChild("FrontHub", FrontHub - Headstock);
    AddMesh(bike->visualFrontWheel, "Tyre", tyre);
    // A copy, since it is moved under this bike below and the shared template must stay free for
    // others.
    bike->instancedTrails = {CopyAsTemplate(SkidMark(), "SkidMark")};
    bike->instancedTrails.front()->SetParent(bike->Object());
    // Close to the ground under the rear hub, where the tyre marks the road.
    bike->instancedTrails.front()->SetLocalPosition(RearHub.WithY(0.05f));

    bike->SpeedForDrop = 9;
    bike->Acceleration = 4.6f;
    bike->MainRigidbody()->Drag = 0.2f;
    bike->VehicleControllerPrefab = SportController(rubber, chassis.TopSpeed);
    // Needs the tyres in place. The rear one hangs under Wheels and becomes a loose wheel of the
    // wreck; the front one belongs to the still model and stays on the charred body.
    GiveWreck(bike, chassis);
    return bike;
}

}  // namespace Content::Vehicles
