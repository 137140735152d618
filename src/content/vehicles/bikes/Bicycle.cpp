/*
 * Builds the bicycle: a chassis with a mount trigger, a place for the rider, a still model and a
 * moving rig, sprung wheels, and an animator whose graph moves rider, cranks and handlebar
 * together. The graph finds its targets by name, so the names given to the meshes and the order in
 * which children are added are part of how it works. Its inputs are "Speed", "Steer", "Sit" and
 * "Revers".
 */
#include "content/kit/Palette.h"
#include "content/people/Skeleton.h"
#include "content/vehicles/bikes/BikeMeshes.h"
#include "content/vehicles/bikes/Bikes.h"
#include "content/vehicles/bikes/TwoWheeler.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipBuilder.h"
#include "game/vehicles/bikes/BikeAnimatorController.h"
#include "game/vehicles/bikes/BikeController.h"
#include "game/vehicles/bikes/BikeTrigger.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/kinds/DrivableBike.h"

namespace Content::Vehicles {

using namespace Engine;
using namespace Game::Vehicle;
using namespace Bike;

namespace {

// At "Speed" 4 this makes 1.8 turns a second.
constexpr float Cadence = 0.45f;  // Turns a second for each unit of "Speed", which is 4 at the top speed.
constexpr float Lock = 20;        // Degrees.

/// The hero's skeleton is handed over wherever he stood, so each clip also puts its root on the saddle.
Ref<AnimationClip> OnTheSaddle(const std::string& name) {
    // A copy, because a track is added below and the clip from People must stay as it is for its
    // other users.
    const Ref<AnimationClip> clip = CopyAsset(People::Clip(name));
    const auto seated =
        ClipBuilder(name, clip->Length).Place(0, People::SkeletonRootName, {}).Rotate(0, People::SkeletonRootName, {});
    // Both keys above are for the root bone at time 0, so it is held at zero offset and zero turn
    // for the whole clip.
    clip->Tracks.push_back(seated.Build()->Tracks.front());
    return clip;
}

Ref<AnimationGraph> CyclistGraph() {
    const auto graph = MakeAsset<AnimationGraph>("Cyclist");
    GraphLayer& rider = graph->AddLayer();
    rider.State("Stand", OnTheSaddle("RideStand"));
    rider.State("Pedal", OnTheSaddle("Pedal")).AtSpeed(Cadence).SpeedFrom("Speed");
    rider.State("Push", OnTheSaddle("RideReverse"));
    // Starting needs more than 0.15 and stopping less than 0.1, so a speed that hovers around 0.12
    // keeps the present state instead of flickering between the two.
    rider.Go("Stand", "Pedal").If("Sit").IfAbove("Speed", 0.15f);
    rider.Go("Pedal", "Stand").IfBelow("Speed", 0.1f);
    rider.Go("Stand", "Push").If("Revers");
    rider.Go("Push", "Stand").Unless("Revers");

    GraphLayer& cranks = graph->AddLayer();
    const auto turning =
        ClipBuilder("Turning", 1).Loop().Linear().Rotate(0, "Cranks", {}).Rotate(1, "Cranks", {360, 0, 0}).Build();
    // Uses the same two speed settings as the rider's "Pedal" state, so feet and cranks quicken
    // and slow together.
    cranks.State("Turning", turning).AtSpeed(Cadence).SpeedFrom("Speed");

    const auto steered = [](float yaw) {
        return ClipBuilder("Steered", 1).Loop().Rotate(0, "Handlebar", {0, yaw, 0}).Build();
    };
    // "Steer" runs from 0 to 1: 0 gives -20 degrees, 1 gives 20, and 0.75 gives 10.
    graph->AddLayer().Blend("Steering", BlendSpace::Of({{steered(-Lock), {0, 0}}, {steered(Lock), {1, 0}}}), "Steer");
    // The middle of the blend is straight ahead; a default of 0 would leave the handlebar at full
    // lock.
    graph->Defaults = {{"Steer", 0.5f}};
    return graph;
}

Ref<SceneObject> Controller() {
    const auto controller = MakeController<BikeController>("BicycleController", VehicleType::Bicycle);
    controller->EngineTorque = 850;
    controller->SteerAngle = Lock;
    controller->Object().AddComponent<BikeAnimatorController>()->TimeToSit = 0.1f;
    return controller->Object();
}

}  // namespace

Ref<DrivableVehicle> MakeBicycle(VehicleList model) {
    const Chassis chassis = ChassisOf(model, BikeController::BikeMass, 42, 300);
    const auto bike = MakeVehicle<DrivableBike>(chassis);
    SceneObject& root = bike->Object();
    bike->BikeTrigger = MakeRideable(bike, VehicleType::Bicycle);
    // Bones are found by name, depth first, so the hero's must come before the posed skeletons of the rig.
    bike->metarig = root.AddChild("Saddle", Saddle)->AddChild("RiderPlace");
    const auto rig = AddRig<VehicleSpecific>(bike, chassis, "Ride");
    rig->HasRadio = false;

    const MaterialList finishes = Finishes(Palette::SkyBlue);
    AllowRepainting(bike, finishes.at(Painted));
    const Ref<Mesh> frame = BicycleFrame();
    const Ref<Mesh> fork = Fork(0.016f, false);
    const Ref<Mesh> cranks = Cranks();
    // The same meshes go into both models, but the parts of the rig alone bear the names
    // "Handlebar" and "Cranks" that the graph turns. The still model uses other names, so that it
    // is not found in their place.
    for (const auto& [holder, moves] : {std::pair{bike->SimpleModel, false}, {rig->Object(), true}}) {
        AddMesh(holder, "Frame", frame, {}, finishes);
        AddMesh(holder, moves ? "Handlebar" : "Fork", fork, Headstock, finishes);
        AddMesh(holder, moves ? "Cranks" : "Pedals", cranks, CrankAxle);
    }
    AddSprungWheels(bike, SpokedWheel());

    const auto animator = root.AddComponent<Animator>();
    animator->SetGraph(CyclistGraph());
    animator->SetEnabled(false);
    // The weight is the rider's, so high up that a crash tips him over the handlebar.
    bike->VehiclePoints.CenterOfMass->SetLocalPosition({0, 1.3f, 0.05f});
    // Goes with the absence of a GiveWreck call here: the bicycle has no wreck to be replaced by.
    bike->VehStatus()->Immortal = true;
    bike->VehStatus()->SmokePoint = nullptr;
    bike->VehicleControllerPrefab = Controller();
    return bike;
}

}  // namespace Content::Vehicles
