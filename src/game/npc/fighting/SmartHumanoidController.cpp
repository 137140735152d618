/*
 * Decides what a fighter does: at each slow tick it looks for the nearest enemy and then fights,
 * flees, heads for the last known place or searches. The outcome is left in shared fields such as
 * attackEnemy, moveToDestination, moveSpeed and attackDistance, and in the agent's path. Bravery
 * and health choose between fight and flight. Init ties the brain to one body, and since brains
 * are pooled, DeInit has to clear what belonged to that body. CalmDown ends the fight by handing
 * the body to its quiet controller.
 */
#include "game/npc/fighting/SmartHumanoidController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/city/sectors/SectorManager.h"
#include "game/combat/kinds/WeaponArchetype.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/foundation/registry/GameManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/DriverStatus.h"
#include "game/npc/body/SpecificNPCLinks.h"
#include "game/npc/body/TalkingObject.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/factions/Relations.h"
#include "game/npc/fighting/ActionType.h"
#include "game/npc/fighting/SmartHumanoidWeaponController.h"
#include "game/npc/fighting/TargetInfo.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "packages/markers/Marker.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;
using Game::Factions::FactionsManager;
using Game::Factions::Relations;
using Game::GlobalComponent::SectorManager;
using Game::Managers::GameManager;
using Game::PickUps::PickUpManager;
using Game::Vehicle::VehicleStatus;
using Game::Weapons::RangedWeapon;
using Game::Weapons::WeaponArchetype;

using PhraseType = TalkingObject::PhraseType;

namespace {

// Bravery starts at the number of the ActionType: Agressive begins at 2 and is fearless, Neutral
// at 1 may fight while healthy, and Coward at 0 flees.
constexpr float FearlessBravery = 2.0f;
constexpr float FightingBravery = 1.0f;
/// The share of health down to which a fighter of middling bravery holds its ground.
constexpr float FleeHealthShare = 0.3f;
/// The share of braveStat that comes back with each tick.
constexpr float BraveryRecovery = 0.05f;
constexpr float SearchTime = 1.0f;  ///< Seconds.
/// In metres.
constexpr float WanderRange = 1.0f;
constexpr float FollowMargin = 2.0f;
constexpr float GroundProbeLift = 0.01f;

// With no ground found the position itself comes back, which the caller reads as a height of zero.
// The small lift keeps the ray from starting right on the surface.
Vec3 GroundBelow(Vec3 position) {
    const auto heroAnimation = PlayerManager::Instance()->DefaulAnimationController();
    const LayerMask ground = heroAnimation ? heroAnimation->ObstaclesLayerMask : LayerMask{};
    const auto hit =
        Physics::Raycast({position + Vec3::Up * GroundProbeLift, Vec3::Down}, Math::Infinity, ground, Triggers::Ignore);
    return hit ? hit->Point : position;
}

bool IsPlayersVehicle(const SceneObject& vehicle) {
    return std::ranges::any_of(vehicle.Children(), [](const auto& child) { return child->Tag() == "Player"; });
}

}  // namespace

void SmartHumanoidController::WhenAwake() {
    slowUpdateProc = {[this] { SlowUpdate(); }, SlowUpdatePeriod};
    // Remembered before a body can change it, so that DeInit can put it back.
    maniacByTemplate = IsFCKingManiac;
}

void SmartHumanoidController::EachStep() {
    if (IsInited()) slowUpdateProc.ProceedOnFixedUpdate();
}

void SmartHumanoidController::Init(Ref<BaseNPC> controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    // The grudges are those of the person that the body stands for: he finds them again when he takes this brain back,
    // but a brain from the pool must not set a passer-by on whoever had hurt the last one that it drove, nor a body
    // that the pool hands out again as somebody new.
    if (controlledNPC != lastControlledNpc || controlledNPC->Life() != lastLife) personalTargets.clear();
    lastControlledNpc = controlledNPC;
    lastLife = controlledNPC->Life();
    SetActionType(controlledNPC->SpecificNpcLinks->SmartActionType);
    SprintDurationTime = controlledNPC->SpecificNpcLinks->SmartSprintTime;

    currentStatus = controlledNPC->StatusNpc;
    currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::AggroOnHitEvent);
    currentStatus->DiedEvent.Add(this, &SmartHumanoidController::DropGunOnDeath);
    rootTransform = controlledNPC->Object();
    AnimationController->Init(controlledNPC);
    WeaponController->Init(controlledNPC);
    attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(RangeAttackDistance);

    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(true);
    // The agent only plans the path. The body is moved through its rigid body, and two movers
    // would pull against each other.
    NavMeshAgent->MovesObject = false;
    NavMeshAgent->SetEnabled(true);
    // The animation controller moves the body by setting its velocity, which has no effect on a
    // kinematic one.
    controlledNPC->NPCRigidbody->SetKinematic(false);
    // With more than one gun, the last in the list sets the distance.
    for (const auto& weapon : WeaponController->Weapons) {
        if (const auto gun = weapon.As<RangedWeapon>()) RangeAttackDistance = gun->RangedFireDistanceNPC;
    }
    bigDynamicLM = LayerMask::Named({"BigDynamic"});
    smallDynamicLM = LayerMask::Named({"SmallDynamic"});
}

void SmartHumanoidController::DeInit() {
    if (currentStatus) {
        // Takes off ResetSearchTimer too, if InitBackToDummyLogic had added it to the same event.
        currentStatus->OnHitEvent.RemoveAll(this);
        currentStatus->DiedEvent.RemoveAll(this);
    }
    changeOnDummy = false;
    BackToTargetSearching = 0;
    // The next body must not start with this one's last decision.
    attackEnemy = moveToDestination = previousAim = false;
    enemyTarget = nullptr;
    currentStatus = nullptr;
    rootTransform = nullptr;
    stashedMoveVector = {};
    evadeTimer = 0;
    // A pooled brain may next drive a body of another kind: spawners and flights change these for one body only.
    IsFCKingManiac = maniacByTemplate;
    SearchingStartTime = 0;
    strafeTimer = 0;
    smoothAim = false;
    // The sensors are emptied but personalTargets is left, since Init decides whether the grudges
    // still hold.
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    currentActionState = ActionState::None;

    AnimationController->DeInit();
    WeaponController->DeInit();
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(false);
    NavMeshAgent->SetEnabled(false);
    path.Corners.clear();
    BaseControllerNPC::DeInit();
}

void SmartHumanoidController::ApplyRootMotion() {
    if (IsInited()) CurrentControlledNpc->NPCAnimator->ApplyBuiltInRootMotion();
}

void SmartHumanoidController::SetActionType(ActionType actionType) {
    // The added 1 lets even a Coward recover: his braveStat is 1, where a share of 0 would never
    // bring anything back.
    currentBraveValue = static_cast<float>(actionType);
    braveStat = currentBraveValue + 1;
}

// Standing a little inside the attack distance keeps a target that takes one step back within
// reach: 15 gives 13.
float SmartHumanoidController::FollowDistance() const {
    return attackDistance - FollowMargin;
}

void SmartHumanoidController::InitBackToDummyLogic() {
    // The flag keeps the handler from being added twice for one body.
    if (!IsInited() || changeOnDummy) return;
    currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::ResetSearchTimer);
    changeOnDummy = true;
    ResetSearchTimer();
}

void SmartHumanoidController::SlowUpdate() {
    AgeGrudges();
    RecoverBravery();
    // RecoverBravery can end in CalmDown, which changes the controller, so the body may be gone by
    // now even though EachStep had checked for it.
    if (!IsInited()) return;

    enemyTarget = FindNearesEnemyTarget(rangeToNearestTarget);
    // Both start each tick as false, so a branch that wants to attack or move has to say so again.
    attackEnemy = moveToDestination = false;
    if (enemyTarget) {
        ResetSearchTimer();
        if (DaresToFight()) {
            UpdateEnemyState(rangeToNearestTarget);
        } else {
            RunAwayFromTarget(enemyTarget);
        }
        return;
    }

    // The wait is counted down one period per tick, and only when it has run out does the search
    // begin.
    if (BackToTargetSearching > 0) {
        BackToTargetSearching -= SlowUpdatePeriod;
    } else if (changeOnDummy) {
        SearchForTarget();
    }
    // Still Enemy from an earlier tick means that the target was lost, so its last place is
    // visited first. If the search has just ended in CalmDown, the state is None, which keeps this
    // from reading a rootTransform that DeInit has cleared.
    if (currentActionState == ActionState::Enemy) {
        UpdateEnemyLostState();
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::RecoverBravery() {
    if (!IsFrightened()) return;
    // A Neutral fighter has a braveStat of 2 and so gains 0.1 per tick.
    currentBraveValue += braveStat * BraveryRecovery;
    if (!enemyTarget || (currentBraveValue < FightingBravery && IsFrightened())) return;

    const TargetInfo* grudge = FindGrudge(enemyTarget);
    // Only a grudge held because of the factions' relation can lapse here; one with another reason
    // stays, whatever the relation has become.
    if (!grudge || grudge->reason != TargetInfo::ReasonTarget::Relation) return;
    _relationWithTarget = FactionsManager::Instance()->GetRelations(enemyTarget, currentStatus);
    if (_relationWithTarget == Relations::Hostile) return;
    // Has to come before CalmDown, because DeInit clears enemyTarget.
    DropTarget(enemyTarget);
    CalmDown();
}

void SmartHumanoidController::CalmDown() {
    currentActionState = ActionState::None;
    CurrentControlledNpc->ChangeController(CurrentControlledNpc->QuietControllerType);
}

// From 2 up health does not matter, and below 1 the answer is always no. In between, with a
// maximum of 100, a fighter at 31 stands and one at 30 runs.
bool SmartHumanoidController::DaresToFight() const {
    if (currentBraveValue >= FearlessBravery) return true;
    return currentBraveValue >= FightingBravery &&
           currentStatus->Health->Current > FleeHealthShare * currentStatus->Health->Max;
}

void SmartHumanoidController::UpdateEnemyState(float minRangeToTarget) {
    const Vec3 targetPosition = enemyTarget->Object().Position();
    enemyTargetPosition = GroundBelow(targetPosition);
    // How far the target is above the ground, which tells a flying one from one on foot.
    const float height = Vec3::Distance(enemyTargetPosition, targetPosition);
    const bool inAir = height >= FlyingCheckHigh;
    if (HoldsRangedWeapon())
        attackDistance = inAir ? RangeAttackDistance * AirAttackDistanceCounter : RangeAttackDistance;

    // A flying target is followed from below only while its height is within reach: at 30 m up
    // with an attack distance of 20, standing right under it would not help.
    if (!inAir || height <= attackDistance) FollowPathTo(enemyTargetPosition);
    SwitchOnComfortWeapon(Vec3::Distance(rootTransform->Position(), AimPoint(enemyTarget)));

    // The range is a squared distance, hence the squares: a target 8 m away with an attack
    // distance of 10 compares 64 with 100.
    if (minRangeToTarget < Math::Square(attackDistance) && TargetInSightLine(enemyTarget)) {
        // The next corner lying almost on the destination means that the path has no bend left. A
        // target in the air is let off this test, as the path leads only to the ground beneath it.
        const bool inStraightReach =
            (NavMeshAgent->SteeringTarget() - NavMeshAgent->Destination()).SqrLength() < TargetCornersError;
        attackEnemy = inAir || inStraightReach;
        // Halts only when it can attack from here; otherwise it keeps walking to get round the
        // corner.
        if (attackEnemy && minRangeToTarget < Math::Square(FollowDistance())) moveToDestination = false;
        CurrentControlledNpc->TryTalk(PhraseType::Attack);
    } else {
        CurrentControlledNpc->TryTalk(PhraseType::Alarm);
    }
    currentActionState = ActionState::Enemy;
}

void SmartHumanoidController::UpdateEnemyLostState() {
    // The error is held against a squared length, so a value of 4 would mean 2 m. SlowUpdate has
    // cleared the move flag, and setting it again carries on along the path already planned.
    if ((rootTransform->Position() - enemyTargetPosition).SqrLength() > TargetCornersError) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::RunAwayFromTarget(Entity target) {
    // True only on the first tick of a flight, so the sprint is timed from its start and the
    // phrase is not tried at every tick.
    if (currentActionState != ActionState::RunOut) {
        startRunTime = Time::Now();
        CurrentControlledNpc->TryTalk(PhraseType::RunOut);
    }
    // Out of the active sectors the flight is over: the target is forgotten, and moveToDestination
    // stays false as SlowUpdate left it.
    if (SectorManager::InstanceExists() && !SectorManager::Instance()->IsInActiveSector(rootTransform->Position())) {
        RemoveTarget(target);
        IsFCKingManiac = false;
        moveSpeed = WalkSpeed;
        return;
    }
    previousAim = false;
    moveToDestination = true;
    // The first SprintDurationTime seconds use the changed speed, and the rest of the flight plain
    // RunSpeed.
    moveSpeed = Time::Now() <= startRunTime + SprintDurationTime ? RunSpeed * RunOutSpeedCounter : RunSpeed;
    currentActionState = ActionState::RunOut;
}

void SmartHumanoidController::SearchForTarget() {
    // Zero stands for no search under way, which is why it is set back before calming down: the
    // next search then gets its full time.
    if (SearchingStartTime == 0) SearchingStartTime = Time::Now();
    if (Time::Now() - SearchingStartTime >= SearchTime) {
        SearchingStartTime = 0;
        CalmDown();
        return;
    }
    FollowPathTo(rootTransform->Position() +
                 Vec3{Random::Range(-WanderRange, WanderRange), 0, Random::Range(-WanderRange, WanderRange)});
}

// When no path can be had nothing changes, so moveToDestination keeps the false that SlowUpdate
// gave it.
void SmartHumanoidController::FollowPathTo(Vec3 point) {
    if (!NavMeshAgent->IsOnMesh() || !NavMeshAgent->CalculatePath(point, path)) return;
    NavMeshAgent->SetPath(path);
    moveToDestination = true;
    moveSpeed = RunSpeed;
}

bool SmartHumanoidController::TargetInSightLine(Entity target) const {
    LayerMask blockers = AnimationController->GroundLayerMask;
    // A vehicle, its driver or a ragdoll could be hidden by the very colliders that belong to it,
    // so their layer is taken out of the blockers.
    if (target.Is<VehicleStatus>() || target.Is<DriverStatus>()) blockers = blockers & ~bigDynamicLM;
    if (target.Is<RagdollDamageReciever>()) blockers = blockers & ~smallDynamicLM;
    const auto hit =
        Physics::Linecast(rootTransform->Position() + currentStatus->NPCShootVectorOffset(),
                          target->Object().Position() + target->NPCShootVectorOffset(), blockers, Triggers::Ignore);
    // A vehicle that carries the player does not count as cover. Scenery may have no rigid body,
    // so that is checked first.
    return !hit || (hit->Body && IsPlayersVehicle(hit->Body->Object()));
}

bool SmartHumanoidController::HoldsRangedWeapon() const {
    return WeaponController->CurrentArchetype() == WeaponArchetype::Ranged;
}

// Between the two distances a gun is drawn, and below the lower one a melee weapon. With limits of
// 3 and 20, a range of 10 asks for the gun, 2 for melee, and 25 or exactly 3 keeps what is in
// hand.
void SmartHumanoidController::SwitchOnComfortWeapon(float range) {
    if (range > MeleeWeaponDistance && range < RangeAttackDistance && !HoldsRangedWeapon()) {
        if (WeaponController->ActivateWeaponByType(WeaponArchetype::Ranged)) attackDistance = RangeAttackDistance;
    } else if (range < MeleeWeaponDistance && WeaponController->CurrentArchetype() != WeaponArchetype::Melee) {
        DrawMeleeWeapon();
    }
}

void SmartHumanoidController::DrawMeleeWeapon() {
    // Without a melee weapon the aim and the attack distance stay those of the weapon in hand.
    if (!WeaponController->ActivateWeaponByType(WeaponArchetype::Melee)) return;
    previousAim = false;
    attackDistance = MeleeAttackDistance;
}

void SmartHumanoidController::DropGunOnDeath() {
    if (!IsInited()) return;
    // One metre to the left, so that the pickup does not lie under the body.
    const Vec3 point = rootTransform->Position() - rootTransform->Right();
    if (currentStatus->isTransformer && GameManager::Instance()->IsTransformersGame)
        PickUpManager::Instance()->GenerateEnergyOnPoint(point);
    if (HoldsRangedWeapon())
        PickUpManager::Instance()->GenerateBulletsOnPoint(point, WeaponController->CurrentWeapon()->AmmoType);
}

}  // namespace Game::Enemy
