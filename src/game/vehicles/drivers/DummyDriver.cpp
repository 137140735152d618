/*
 * Seats a pooled model in a vehicle and swaps it for a full character when the driver leaves. A
 * pooled hit box on the model carries the driver's health, which passes to the character.
 * DropRagdoll makes the swap at once, while InitOutOfVehicle starts a routine that plays the exit,
 * hands over to the character during one frame and may let it tumble. Either way the driver object
 * goes back to the pool at the end, and a single flag lets just one exit begin. If the object is
 * disabled midway, the figures and the block on entering are cleared up.
 */
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/animation/Animator.h"
#include "engine/core/Frame.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/library/Utils.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/DriverStatus.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/body/SpecificNPCLinks.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/fighting/SmartHumanoidWeaponController.h"
#include "game/npc/fighting/TargetInfo.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/sensors/WaterSensor.h"
#include "game/ui/widgets/SmoothGraphic.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/drivers/StealVehicleEvent.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/animation_messages/AnimationMessages.h"
#include "packages/events/Bus.h"
#include "packages/tween/Tween.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Enemy::BaseNPC;
using Game::Enemy::HumanoidStatusNPC;
using Game::Enemy::SmartHumanoidController;
using Game::Enemy::TargetInfo;
using Game::Factions::FactionsManager;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::Utils;
using Game::Traffic::TrafficDriver;
using Game::Traffic::TrafficManager;
using Kr::Scripts::GlobalVariables;

namespace {

using Brain = BaseNPC::NPCControllerType;

constexpr float SwimmerDepth = 1.6f;    // Metres from the surface to the feet.
constexpr float PavementHeight = 0.1f;  // Metres.
constexpr float SqueezeDistance = 2;    // Metres moved when the door is blocked.
constexpr float ExitTimeLimit = 10;     // Seconds.
constexpr float PullOutTime = 0.5f;
constexpr float StepOutDelay = 0.2f;
constexpr float StepOutTime = 0.45f;
constexpr int TumbleSteps = 4;
constexpr float TumbleLift = 0.05f;
constexpr float TumbleHipsForce = 1400;
constexpr float TumbleSpineForce = 2000;

void CopyTransformRecurse(Ref<SceneObject> ideal, Ref<SceneObject> model) {
    if (ideal && model) Utils::CopyTransforms(ideal, model);
}

/// Switches to the fighting brain, which calms down again once it has no target.
Ref<SmartHumanoidController> Provoke(BaseNPC& npc) {
    npc.ChangeController(Brain::Smart);
    const auto brain = npc.CurrentController().As<SmartHumanoidController>();
    if (brain) brain->InitBackToDummyLogic();
    return brain;
}

// Without solidity the colliders are triggers and the body is kinematic, so the character can
// overlap the vehicle without either being pushed.
void SetSolid(BaseNPC& npc, bool solid) {
    for (const auto& collider : npc.SpecificNpcLinks->ModelColliders) collider->SetTrigger(!solid);
    npc.NPCRigidbody->SetKinematic(!solid);
}

void EnableColliders(const SceneObject& model, bool enabled) {
    for (const auto& collider : model.GetComponentsInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(enabled);
}

/// A running animator would sit a dead driver up again.
void SetAnimated(Ref<SceneObject> model, bool animated) {
    if (model) model->GetComponentInChildren<Animator>()->SetEnabled(animated);
}

// A missing bone, or one without a body below it, is skipped.
void Push(Ref<SceneObject> bone, Vec3 force) {
    if (const auto body = bone ? bone->GetComponentInChildren<RigidBody>() : nullptr) body->AddForce(force);
}

}  // namespace

void DummyDriver::InitDriver(Ref<DrivableVehicle> vehicle) {
    if (!DriverModel) return;
    driverOnVehicle = true;
    for (const auto& child : Object().Children()) {
        std::string name = child->Name();
        // The cast is needed because tolower is undefined for negative char values. Lowering the
        // name lets "NPC_1" and "myNpc" both match.
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (name.find("npc") != std::string::npos) child->SetActive(false);
    }

    const auto pool = PoolManager::Instance();
    localDrivableVehicle = vehicle;
    const auto seat = vehicle->VehiclePoints.DriverPosition;
    initedDriverModel = pool->GetFromPool(DriverModel, seat->Position(), seat->Rotation());
    initedDriverModel->SetParent(Object());
    // The hit box hangs on the model's skeleton and takes its pose from the seat, so the model and
    // the vehicle must be set before this.
    AttachHitBox();
    // DriverDie switches the animator off, and a pooled model may come back that way.
    SetAnimated(initedDriverModel, true);
    initedDriverModel->GetComponentInChildren<Animator>()->SetGraph(drivingAnimator);
    vehicle->SetDummyDriver(this);
    // This covers a driver returned to the pool by someone else, so that its model and hit box do
    // not stay behind.
    pool->AddBeforeReturnEvent(this, Guarded(this, [this](Ref<SceneObject>) { DeInitDriver(); }));
    DriverDead = false;
    FollowVehicleSmoothly();
}

void DummyDriver::AttachHitBox() {
    if (!driverStatusGO) {
        const auto pool = PoolManager::Instance();
        driverStatusGO = pool->GetFromPool(DriverVehStatusPrefab);
        // Hanging on the hips, the hit box follows the model's animation.
        driverStatusGO->SetParent(initedDriverModel->GetComponentInChildren<Animator>()->Bone(HumanBone::Hips));
        // If the hit box goes back to the pool by any road, the reference is dropped and the next
        // driver fetches a new one.
        pool->AddBeforeReturnEvent(driverStatusGO,
                                   Guarded(this, [this](Ref<SceneObject>) { driverStatusGO = nullptr; }));
    }
    const auto seat = localDrivableVehicle->VehiclePoints.DriverPosition;
    driverStatusGO->SetActive(true);
    driverStatusGO->SetLocalPose(seat->LocalPosition(), seat->LocalRotation());
    DriverStatus = driverStatusGO->GetComponent<Enemy::DriverStatus>();
    DriverStatus->Init(Object(), localDrivableVehicle->DriverIsVulnerable());
}

void DummyDriver::FollowVehicleSmoothly() {
    const auto follower = Object().GetOrAddComponent<SmoothGraphic>();
    follower->SetEnabled(true);
    follower->target = localDrivableVehicle->Object();
    follower->smoothType = SmoothGraphic::SmoothType::SmoothDamp;
    follower->ResetCurrentPosition();
}

void DummyDriver::DeInitDriver() {
    const auto pool = PoolManager::Instance();
    // PlayExit switches the colliders off, and the model will be reused.
    if (initedDriverModel) EnableColliders(*initedDriverModel, true);
    pool->ReturnToPool(driverStatusGO);
    if (!initedDriverModel) return;
    // A move still under way would go on dragging the model after it has returned to the pool.
    Tween::StopTarget(initedDriverModel);
    // The field is emptied before the pool is called, so whatever runs during the return no longer
    // sees a model.
    pool->ReturnToPool(std::exchange(initedDriverModel, nullptr));
    initedStatusNpc = nullptr;
    driverIdeal = nullptr;
}

void DummyDriver::DeInitTrafficDriver() {
    if (!localDrivableVehicle) return;
    PoolManager::Instance()->ReturnToPool(localDrivableVehicle->GetComponentInChildren<TrafficDriver>());
}

void DummyDriver::DriverDie() {
    const auto vehicle = localDrivableVehicle;
    // The animator stops first, or it would overwrite the dead pose copied next.
    SetAnimated(initedDriverModel, false);
    CopyTransformRecurse(vehicle->VehicleSpecificPrefab->SkeletonDead, initedDriverModel);
    // The figure stays in its seat. The flag matters later, when a dead driver leaves as a ragdoll
    // that does not wake.
    DriverDead = true;
    DeInitTrafficDriver();
    if (const auto autopilot = vehicle->GetComponentInChildren<Autopilot>()) autopilot->DropPassangers(false);
    vehicle->StopVehicle();
}

void DummyDriver::DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    // A driver who has begun to leave by the other road is not dropped a second time.
    if (!initedDriverModel || !driverOnVehicle) return;
    driverOnVehicle = false;
    const auto pool = PoolManager::Instance();
    const auto npc =
        pool->GetFromPool<BaseNPC>(DriverNPC, initedDriverModel->Position(), initedDriverModel->Rotation());
    const auto status = npc->GetComponent<HumanoidStatusNPC>();
    // Wounds taken in the seat carry over to the character.
    if (driverStatusGO) status->Health->Current = DriverStatus->Health->Current;
    CopyTransformRecurse(localDrivableVehicle->VehicleSpecificPrefab->Skeleton, npc->RootModel);
    // The copied pose may shift the root, so it is set back onto the character, which already
    // stands where the model sat.
    npc->RootModel->SetLocalPosition(Vec3::Zero);
    npc->QuietControllerType = Brain::Pedestrian;

    if (!DriverDead && TrafficManager::InstanceExists()) {
        // The slot taken here is freed by the callback when the character goes back to the pool,
        // so the two lines belong together.
        TrafficManager::Instance()->TakePedestrianSlot(npc);
        pool->AddBeforeReturnEvent(npc, [](Ref<SceneObject>) { TrafficManager::Instance()->FreePedestrianSlot(); });
    }
    if (disturber) {
        const auto brain = Provoke(*npc);
        status->OnStatusAlarm(disturber, status);
        if (brain) brain->AddPersonalTarget(disturber, TargetInfo::ReasonTarget::Relation);
        if (disturber->Faction == Factions::Faction::Player) {
            const auto factions = FactionsManager::Instance();
            // Against the player, a driver who can wake up counts as attacked, and one who cannot
            // counts as a crime.
            canWakeUp ? factions->PlayerAttackHuman(status) : factions->CommitedACrime();
        }
    }

    status->SetIsInWater(isOnWater);
    // With the surface at 10 this gives 8.4, the height of the swimmer's feet.
    status->LastWaterHeight = waterHight - SwimmerDepth;
    // Health and water are set before the swap to a ragdoll, so that it starts from the right
    // state.
    status->ReplaceOnRagdoll(canWakeUp);
    if (status->CurrentRagdoll()) Push(status->GetRagdollHips(), direction * DropForce);
    LeaveService();
}

void DummyDriver::LeaveService() {
    localDrivableVehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    // Comes last because the steps above still use this driver's fields.
    PoolManager::Instance()->ReturnToPool(this);
}

void DummyDriver::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll,
                                   std::function<void(Ref<BaseNPC>)> npcCreateCallback, bool autoFindExitPoint) {
    if (!initedDriverModel || !driverOnVehicle) return;
    step = 1;
    // The character is fetched now but hidden while the model plays the exit, and takes its place
    // in HandOverToCharacter.
    initedNpc = PoolManager::Instance()->GetFromPool<BaseNPC>(
        DriverNPC, initedDriverModel->Position(), initedDriverModel->Rotation(),
        [](Ref<SceneObject> taken) { taken->GetComponent<BaseNPC>()->QuietControllerType = Brain::Smart; });
    initedStatusNpc = initedNpc->GetComponent<HumanoidStatusNPC>();
    initedNpc->NPCAnimator->Culling = Animator::CullingMode::AlwaysAnimate;
    localDrivableVehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
    StartRoutine(Leave({force, disturber, isReplaceOnRagdoll, autoFindExitPoint, std::move(npcCreateCallback)}));
}

Routine DummyDriver::Leave(Exit exit) {
    step = 2;
    leaving = true;
    initedNpc->Object().SetActive(false);
    const auto thief = exit.Disturber ? Ref<SceneObject>(exit.Disturber->Object()) : nullptr;
    ::Events::Bus::Raise(StealVehicleEvent{thief, initedNpc->Object()});
    // From here on a further request to leave or to drop returns early.
    driverOnVehicle = false;
    if (!localDrivableVehicle->CurrentDriver) localDrivableVehicle->ResetDriver();
    // Nobody may enter while the door is in use; the handover lifts the block again.
    SetBlocksEntry(true);

    const auto& points = localDrivableVehicle->VehiclePoints;
    if (exit.Forced) {
        initedDriverModel->SetParent(nullptr);
        co_await PlayExit("ForceOut", "EndForceOut", points.JumpOutPosition->Position(), 0, PullOutTime);
    } else if (exit.FindsOwnWay) {
        const Vec3 seat = initedDriverModel->Position();
        const Vec3 hero = GlobalVariables::Instance()->MainCharacter()->Object().Position();
        // No animation here: the model jumps two metres toward the hero. From a seat at (0, 0, 0)
        // with the hero at (6, 0, 8) it lands at (1.2, 0, 1.6).
        initedDriverModel->SetPosition(seat + (hero - seat).Normalized() * SqueezeDistance);
    } else {
        co_await PlayExit("GetOut", "EndGetOut", points.EnterFromPositions.at(1)->Position(), StepOutDelay,
                          StepOutTime);
    }

    co_await HandOverToCharacter();
    // The character now stands on its own, so a later disabling must not send it back to the pool.
    leaving = false;
    if (DriverDead) {
        initedStatusNpc->ReplaceOnRagdoll(false);
    } else {
        // The character was fetched with the fighting brain as its quiet one; a living driver
        // walks on as a pedestrian.
        initedNpc->QuietControllerType = Brain::Pedestrian;
        if (exit.EndsAsRagdoll) co_await Tumble();
    }
    FinishLeaving(exit);
}

Routine DummyDriver::PlayExit(std::string trigger, std::string endMessage, Vec3 goal, float delay, float seconds) {
    const auto animator = initedDriverModel->GetComponentInChildren<Animator>();
    animator->SetEnabled(true);
    animator->SetTrigger(trigger);
    // The goal gives the place but not the height: (3, 1.2, 5) becomes (3, 0.1, 5). An ordinary
    // exit arrives after 0.65 seconds, a forced one after 0.5.
    Tween::Move(initedDriverModel, goal.WithY(PavementHeight), seconds).Delay(delay);
    // The model crosses the vehicle's body on its way out, so its colliders must not touch it.
    EnableColliders(*initedDriverModel, false);
    step = 3;
    // The exit goes on when the animation reports its end; the time limit keeps a message that
    // does not come from holding it up.
    co_await AnimationMessages::WaitFor(endMessage, animator->Object(), ExitTimeLimit);
}

/// The character spends one frame as a ghost, so that its brain and pose are ready when it takes the model's place.
Routine DummyDriver::HandOverToCharacter() {
    step = 4;
    SetBlocksEntry(false);
    initedDriverModel->SetParent(nullptr);

    const auto npc = initedNpc;
    const auto pool = PoolManager::Instance();
    npc->Object().SetPose(initedDriverModel->Position(), initedDriverModel->Rotation());
    npc->Object().SetActive(true);
    if (const auto sensor = npc->WaterSensor) {
        sensor->Reset();
        // The sensor is also reset on return, so the next user of the pooled character does not
        // start out wet.
        pool->AddBeforeReturnEvent(npc, [sensor](Ref<SceneObject>) { sensor->Reset(); });
    }
    const auto brain = Provoke(*npc);
    SetSolid(*npc, false);
    // As a child of the vehicle the ghost moves along with it during the frame of waiting.
    npc->Object().SetParent(localDrivableVehicle->Object());
    // Must come before DeInitDriver, which gives the hit box with this health back.
    if (driverStatusGO) initedStatusNpc->Health->Current = DriverStatus->Health->Current;
    if (brain) brain->Object().SetActive(false);
    co_await EndOfFrame();

    // The pose is taken again because the model may have moved during that frame.
    npc->Object().SetPose(initedDriverModel->Position(), initedDriverModel->Rotation());
    // DeInitDriver clears this field, but the steps after the handover still need it, so it is
    // saved and put back.
    const auto status = initedStatusNpc;
    DeInitDriver();
    initedStatusNpc = status;
    if (brain) {
        if (brain->WeaponController) brain->WeaponController->ShowWeapon();
        brain->Object().SetActive(true);
    }
    // The model is gone by now, so the character turns solid without striking it.
    SetSolid(*npc, true);
    npc->Object().SetParent(nullptr);
}

Routine DummyDriver::Tumble() {
    const auto status = initedStatusNpc.As<HumanoidStatusNPC>();
    status->ReplaceOnRagdoll(true);
    co_await NextFrame();
    // The force is spread over at most four steps and stops early if the ragdoll is gone.
    for (int pushes = 0; pushes < TumbleSteps && status->CurrentRagdoll(); ++pushes) {
        const auto hips = status->GetRagdollHips();
        // Mostly backward, with a slight lift: 1400 away from the front and 70 upward.
        Push(hips, (Object().Up() * TumbleLift - Object().Forward()) * TumbleHipsForce);
        Push(hips->FindDescendant("spine"), -Object().Forward() * TumbleSpineForce);
        co_await NextStep();
    }
}

void DummyDriver::FinishLeaving(const Exit& exit) {
    const auto npc = initedNpc;
    // A driver who was pulled out turns on the one who did it. One who left without force holds no
    // grudge, even if a disturber was named.
    if (exit.Forced && exit.Disturber) {
        initedStatusNpc->OnStatusAlarm(exit.Disturber, initedStatusNpc);
        if (const auto brain = npc->CurrentController().As<SmartHumanoidController>()) {
            brain->AddPersonalTarget(exit.Disturber, TargetInfo::ReasonTarget::Relation);
        }
        if (exit.Disturber->Faction == Factions::Faction::Player) FactionsManager::Instance()->CommitedACrime();
    }
    DummyExitEvent.Raise();
    // The driver object is reused, so listeners from this trip must not hear about the next one.
    DummyExitEvent.Clear();
    localDrivableVehicle->SetAllowDummyDriver(false);
    LeaveService();
    // Runs after the driver has returned to the pool, so it is handed the character from the local
    // variable.
    if (exit.WhenOut) exit.WhenOut(npc);
}

void DummyDriver::SetBlocksEntry(bool blocks) {
    // The vehicle keeps a count of blocks, to which this driver adds at most one: from 0, blocking
    // twice gives 1 and releasing once gives 0 again.
    if (std::exchange(blocksEntry, blocks) == blocks || !localDrivableVehicle) return;
    localDrivableVehicle->SetBlockInteractVehicle(localDrivableVehicle->BlockInteractVehicle() + (blocks ? 1 : -1));
}

/// An exit that is cut short must neither lock the vehicle for good nor leave its figures behind.
void DummyDriver::WhenDisabled() {
    SetBlocksEntry(false);
    // After a completed handover there is nothing to clear up, and while the game quits the pool
    // is left alone.
    if (!std::exchange(leaving, false) || Frame::IsQuitting()) return;
    const auto pool = PoolManager::InstanceRaw();
    if (!pool) return;
    DeInitDriver();
    // An exit cut short in the ghost frame would otherwise return a character with trigger
    // colliders and a kinematic body, and its next user would get it like that.
    if (initedNpc) SetSolid(*initedNpc, true);
    pool->ReturnToPool(initedNpc);
}

}  // namespace Game::Vehicle
