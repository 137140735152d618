/*
 * Drives a passenger through a taxi ride as a chain of states. VehicleArrived starts the walk to
 * the car, EachFrame steers until the door is reached, and StartInCar seats the body and announces
 * it. GetOutCar starts the way back, WarpEnd frees the body and picks a pavement waypoint, and on
 * arrival there the NPC is handed to the pedestrian controller. The navigation agent only plans
 * paths; the animation's root motion moves the body.
 */
#include "game/quests/taxi/PassengerController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/crowd/HumanDensityManager.h"
#include "game/player/animation/AnimationEventDispatcher.h"
#include "game/quests/taxi/StartQuestEvent.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/kinds/OpenVehiclePoint.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/events/Bus.h"
#include "packages/ik/FullBodySolver.h"
#include "packages/ik/InteractionSystem.h"
#include "packages/ik/InteractionTrigger.h"
#include "packages/traffic/WaypointManager.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Enemy::BaseNPC;
using Game::GlobalComponent::PoolManager;
using Game::Vehicle::DrivableVehicle;

using Game::Vehicle::VehicleDoor;

namespace {

// Walks stop this close to the goal, and the body is then set onto the exact spot.
constexpr float ArrivalDistance = 0.5f;  // Metres.
constexpr float DoorSearchRadius = 3;    // Metres.
constexpr float TurnRate = 3;
// Index into EnterFromPositions; it has to agree with the door that GetOutCar opens.
constexpr int RightDoorPoint = 2;

// Seconds.
constexpr float FacingTime = 0.2f;
constexpr float PauseAtDoor = 0.2f;
constexpr float ReachingTime = 0.4f;
constexpr float SittingTime = 0.4f;
constexpr float ObstacleDelay = 0.02f;
constexpr float LostBrainTime = 3;

void ReachForHandle(Ik::InteractionSystem& hands, const SceneObject& door) {
    // A door without a trigger is simply not reached for. With a trigger, the first range,
    // interaction and effector are used, and at() throws if one of these lists is empty.
    const auto trigger = door.GetComponentInChildren<Ik::InteractionTrigger>();
    if (!trigger) return;
    const auto& reach = trigger->Ranges.at(0).Interactions.at(0);
    hands.StartInteraction(reach.Effectors.at(0), reach.Object, false);
}

}  // namespace

SceneObject& PassengerController::Body() const {
    return CurrentControlledNpc->Object();
}

void PassengerController::Init(Ref<BaseNPC> controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    state = PassengerState::GetIn;
    moving = false;
    animator = controlledNPC->NPCAnimator;
    // Otherwise the agent and the root motion would both move the body.
    navMeshAgent->MovesObject = false;
    warping = Body().GetOrAddComponent<Warp::MotionWarper>();
    ik = Body().GetOrAddComponent<Ik::FullBodySolver>();
    Body().GetOrAddComponent<AnimationEventDispatcher>();
    // Ends a reach that may be left over from an earlier ride.
    if (const auto hands = GetComponentInChildren<Ik::InteractionSystem>(Inactive::Include))
        hands->StopInteraction(Ik::Effector::RightHand);
}

void PassengerController::DeInit() {
    // Stopped first, so that a waiting StartInCar cannot resume on components destroyed below.
    StopAllRoutines();
    // Body() needs the controlled NPC, so this is done before the base class lets go of it.
    if (CurrentControlledNpc) Destroy(Body().GetComponent<AnimationEventDispatcher>());
    if (warping) warping->OnWarpEnded.RemoveAll(this);
    BaseControllerNPC::DeInit();
    Destroy(std::exchange(warping, nullptr));
    Destroy(std::exchange(ik, nullptr));
}

void PassengerController::VehicleArrived(Ref<DrivableVehicle> arrived) {
    state = PassengerState::GetIn;
    vehicle = arrived;
    vehicle->AddObstacle();
    navMeshAgent->SetEnabled(true);
    pointMoveTo = vehicle->GetClosetPoint(Object());
    SetWalking(true);
    // Turns towards the door at once and does not wait for the next frame.
    SteerTowards(pointMoveTo->Position());
    vehicle->MainRigidbody()->SetVelocity(Vec3::Zero);
}

void PassengerController::EachFrame() {
    // While seated or warping, moving is false and no steering takes place.
    if (!IsInited() || !moving) return;
    if (state == PassengerState::GetIn) {
        WalkToDoor();
    } else if (state == PassengerState::MoveToStreetPoint) {
        WalkToPavement();
    }
}

void PassengerController::WalkToDoor() {
    if (!pointMoveTo) return SetWalking(false);
    if (!SteerTowards(pointMoveTo->Position())) return;
    SetWalking(false);
    Body().SetPosition(pointMoveTo->Position());
    // Walking is already off here, so later frames cannot start the routine a second time.
    StartRoutine(StartInCar());
}

void PassengerController::WalkToPavement() {
    if (!SteerTowards(waypointStreet->Position)) return;
    SetWalking(false);
    // On arrival movePoint is the next path corner or, on a short path, the waypoint itself.
    Body().SetPosition(movePoint);
    if (vehicle) vehicle->RemoveObstacle();
    CurrentControlledNpc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
    // The handover is the last step, as it ends this controller's part.
    CurrentControlledNpc->ChangeController(BaseNPC::NPCControllerType::Pedestrian);
}

bool PassengerController::SteerTowards(Vec3 goal) {
    // The car cuts a hole into the mesh, so the last steps to its door may lie beyond the path's end.
    navMeshAgent->CalculatePath(goal, meshPath);
    // The first corner is where the path starts, so the next one to walk to is index 1. With four
    // corners that is the second; with two or fewer the goal is taken directly.
    movePoint = meshPath.Corners.size() > 2 ? meshPath.Corners[1] : goal;
    LerpLookToPoint(movePoint);
    // Measured to the goal, not to the corner, so passing a bend does not count as arrival.
    return (goal - Body().Position()).Flat().Length() < ArrivalDistance;
}

void PassengerController::SetWalking(bool walking) {
    moving = walking;
    animator->SetBool("Walk", walking);
}

void PassengerController::ApplyRootMotion() {
    if (moving) Body().Translate(animator->DeltaPosition(), Space::World);
}

void PassengerController::LerpLookToPoint(Vec3 point) {
    SceneObject& body = Body();
    const Vec3 direction = (point - body.Position()).Flat().Normalized();
    // Maps the angle to 0 when facing the point, 0.5 at a right angle and 1 when turned away.
    // Dividing by it turns the body by a larger share the less is left: with a frame of 0.02 s, 3
    // * 0.02 / 1 = 0.06 when turned away, but 0.12 at a right angle. The early return avoids a
    // division by zero and a look direction of no length.
    const float turnLeft = (1 - Vec3::Dot(direction, body.Forward())) / 2;
    if (turnLeft <= 0 || direction == Vec3::Zero) return;
    body.SetRotation(Quat::Slerp(body.Rotation(), Quat::LookRotation(direction), TurnRate * Time::Delta() / turnLeft));
}

void PassengerController::SetBodyLive(bool live) {
    const auto npc = CurrentControlledNpc;
    // A kinematic body ignores forces and, with its colliders off, cannot push against the car it
    // sits in.
    npc->NPCRigidbody->SetKinematic(!live);
    for (const auto& collider : npc->StatusNpc->GetComponentsInChildren<Collider>()) collider->SetEnabled(live);
    npc->SetEnabled(live);
    npc->StatusNpc->SetEnabled(live);
}

void PassengerController::ShowVehicleRig() {
    if (!vehicle->VehicleSpecific()) {
        const auto rig = vehicle->VehicleSpecificPrefab;
        // A local rig is used as it is; any other comes as an instance from the pool.
        vehicle->SetVehicleSpecific(vehicle->IsLocalVehicleSpecific() ? rig
                                                                      : PoolManager::Instance()->GetFromPool(rig));
        vehicle->ShowSpecified();
    }
    if (!vehicle->VehicleSpecific()->Object().IsActive()) vehicle->ShowSpecified();
}

Ref<SceneObject> PassengerController::NearestDoor() const {
    const Vec3 here = Object().Position();
    Ref<SceneObject> nearest;
    for (const auto& collider : Physics::OverlapSphere(here, DoorSearchRadius, LayerMask::Named({"SpecificSource"}))) {
        // Other colliders of this layer are passed over. Of doors at 2 m and 1.5 m the second
        // wins, and with none in reach the result is null.
        if (!collider->GetComponent<OpenVehiclePoint>()) continue;
        const SceneObject& door = collider->Object();
        if (!nearest || Vec3::Distance(here, door.Position()) < Vec3::Distance(here, nearest->Position()))
            nearest = door;
    }
    return nearest;
}

Routine PassengerController::FaceDoor(float yaw) {
    const Quat from = Body().Rotation();
    const Quat to = Quat::FromEuler(from.Euler().WithY(yaw));
    for (float time = 0; time < FacingTime;) {
        // Time advances before it is used, so the first frame already turns: frames of 0.1 s give
        // shares of 0.5 and 1.
        time += Time::Delta();
        Body().SetRotation(Quat::Slerp(from, to, time / FacingTime));
        co_await NextFrame();
    }
}

Routine PassengerController::StartInCar() {
    SetBodyLive(false);
    // NearestDoor finds doors by their colliders, so the rig has to be shown before the search.
    ShowVehicleRig();
    const auto door = NearestDoor();
    if (!door) co_return;
    co_await FaceDoor(door->Euler().y);

    const auto hands = GetComponentInChildren<Ik::InteractionSystem>();
    if (!hands) co_return;
    hands->Body = ik;
    co_await Seconds(PauseAtDoor);
    // Tested again, because the door may have gone during the pause. The same holds for the
    // vehicle below.
    if (door) ReachForHandle(*hands, *door);
    co_await Seconds(ReachingTime);

    if (!vehicle) co_return;
    animator->SetTrigger("GetIn");
    warping->Interact(Object());
    // From here on the body moves along with the car.
    Body().SetParent(vehicle->Object());
    co_await Seconds(SittingTime);

    ::Events::Bus::Raise(PassengerAlreadyInCar{vehicle, this});
    navMeshAgent->SetEnabled(false);
    Object().SetLocalPosition(Vec3::Zero);
}

Warp::WarpResult PassengerController::Interact(Ref<SceneObject> /*instigator*/) {
    const auto& points = vehicle->VehiclePoints;
    // The state alone chooses between the seat and the place beside the right door, so it must be
    // set before the warper is called.
    if (state == PassengerState::GetIn)
        return {true, getInWarpAsset, {points.PassengerPosition->Position(), points.PassengerPosition->Rotation()}};
    return {true,
            getOutWarpAsset,
            {points.EnterFromPositions.at(RightDoorPoint)->Position(), vehicle->Object().Rotation()}};
}

void PassengerController::GetOutCar() {
    navMeshAgent->SetEnabled(false);
    Object().SetLocalPosition(Vec3::Zero);
    vehicle->OpenVehicleDoor(VehicleDoor::RightDoor, false);
    state = PassengerState::GetOut;
    warping->Interact(Object());
    animator->SetTrigger("GetOut");
    // Removing first keeps a single subscription, so a second ride does not run WarpEnd twice.
    warping->OnWarpEnded.RemoveAll(this);
    warping->OnWarpEnded.Add(this, &PassengerController::WarpEnd);
}

void PassengerController::WarpEnd() {
    // Ignores the end of a warp that is not the exit, such as the one into the seat.
    if (state != PassengerState::GetOut || !Body().IsActiveInScene()) return;
    Body().SetParent(nullptr);
    SetBodyLive(true);
    ::Events::Bus::Raise(PassengerExitInCar{vehicle, this});
    vehicle->RemoveObstacle();

    const auto traffic = KrTrafficManager::Instance();
    const int nearest =
        traffic->HumanDensityManager()->GetClosestWayoint(Body().Position(), Waypoints::AgentKind::Human);
    // With no waypoint near there is nowhere to walk, so the passenger goes back to the pool after
    // three seconds.
    if (nearest == Waypoints::NoWaypoint) {
        PoolManager::Instance()->ReturnToPoolWithDelay(this, LostBrainTime);
        return;
    }
    waypointStreet = traffic->WaypointManager()->At(nearest);
    navMeshAgent->SetEnabled(true);
    state = PassengerState::MoveToStreetPoint;
    SetWalking(true);
    // The obstacle cuts the mesh around the car, so it returns only a moment after the agent is
    // enabled there. The callback holds the car itself and does not depend on this controller.
    vehicle->CallLater(ObstacleDelay, [taxi = vehicle] { taxi->AddObstacle(); });
}

}  // namespace Kr::Scripts
