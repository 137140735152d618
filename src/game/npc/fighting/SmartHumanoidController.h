#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/navigation/Navigation.h"
#include "game/camera/input/InputFilter.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/factions/Relations.h"
#include "game/npc/fighting/ActionType.h"
#include "game/npc/fighting/SmartHumanoidAnimationController.h"
#include "game/npc/fighting/TargetInfo.h"
#include "game/npc/sensors/SmartHumanoidCollisionTrigger.h"
#include "game/player/body/AttackState.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {

class BaseNPC;
class BaseStatusNPC;
class SmartHumanoidWeaponController;

/// What a fighting brain is doing.
enum class ActionState { None, Waypoints, Enemy, RunOut };

/// The brain that holds grudges, chases and attacks while it is brave enough, and flees otherwise.
class SmartHumanoidController : public BaseControllerNPC {
public:
    static constexpr float TargetHeightOffset = 1.4f;  ///< Metres.
    static constexpr float LerpMult = 2.0f;
    static constexpr float RunOutSpeedCounter = 2.5f;
    static constexpr float TargetCornersError = 1.0f;  ///< Square metres.
    static constexpr float AirAttackDistanceCounter = 2.0f;
    static constexpr float FlyingCheckHigh = 1.0f;  ///< Metres.
    // In seconds.
    static constexpr float AimDelay = 2.0f;
    static constexpr float StrafeTime = 1.0f;
    static constexpr float BackToTargetSearchingTime = 0.5f;
    static constexpr float BackToDummyTime = 3.0f;
    static constexpr float EvadeTime = 1.0f;
    static constexpr float RunOutEvadeTime = 5.0f;
    static constexpr float SlowUpdatePeriod = 0.5f;

    bool DebugLog = false;
    float braveStat = 0.0f;  ///< One above the most bravery that the character can have.
    float WalkSpeed = 0.5f;
    float RunSpeed = 1.0f;
    float SprintDurationTime = 2.0f;    ///< Seconds.
    float RangeAttackDistance = 15.0f;  ///< Metres.
    float MeleeWeaponDistance = 2.0f;   ///< Metres within which melee is preferred.
    float MeleeAttackDistance = 3.4f;   ///< Metres.
    bool IsFCKingManiac = false;        ///< Attacks everyone who is not a friend.
    bool VehiclesAsTargets = false;
    Engine::Ref<SmartHumanoidAnimationController> AnimationController;
    Engine::Ref<SmartHumanoidWeaponController> WeaponController;
    Engine::Ref<Engine::Collider> AutoAimTrigger;
    Engine::Ref<Engine::NavAgent> NavMeshAgent;

    float CurrentBraveValue() const { return currentBraveValue; }
    void SetCurrentBraveValue(float value) { currentBraveValue = value; }
    bool IsHaveTarget() const { return !personalTargets.empty(); }
    float FollowDistance() const;

    void Init(Engine::Ref<BaseNPC> controlledNPC) override;
    void DeInit() override;
    void ApplyRootMotion() override;

    void AddPersonalTarget(Engine::Ref<Character::CharacterController::HitEntity> newTarget,
                           TargetInfo::ReasonTarget reason);
    /// Stores the grudge as it is, without a look at relations.
    void AddPersonalTarget(Engine::Ref<Character::CharacterController::HitEntity> newTarget,
                           const TargetInfo& targetInfo);
    void AddTarget(Engine::Ref<Character::CharacterController::HitEntity> newTarget, bool toSecondary = false);
    void RemoveTarget(Engine::Ref<Character::CharacterController::HitEntity> oldTarget, bool fromSighnLine = false);
    /// Makes the body go back to its quiet brain once no target is left.
    void InitBackToDummyLogic();
    void SetActionType(ActionType actionType);
    void UpdateSensorInfo(HumanoidSensorType sensorType);
    void DropSensorStatus();

    /// Whether an alarm has left it less brave than its temperament.
    bool IsFrightened() const { return currentBraveValue < braveStat - 1; }
    ActionState CurrentActionState() const { return currentActionState; }
    Engine::Ref<Character::CharacterController::HitEntity> EnemyTarget() const { return enemyTarget; }

    void WhenAwake() override;
    void EachStep() override;
    void EachFrame() override;

private:
    using Entity = Engine::Ref<Character::CharacterController::HitEntity>;

    /// Where a grudge's clock starts, in seconds.
    static constexpr float FreshGrudge = -10.0f;
    static constexpr float FreshStarGrudge = -30.0f;

    /// The best target met so far in a search.
    struct Nearest {
        Entity Target;
        float Range = Engine::Math::Infinity;  ///< Squared.
    };

    // Decisions, twice a second.
    void SlowUpdate();
    void RecoverBravery();
    bool DaresToFight() const;
    void UpdateEnemyState(float minRangeToTarget);
    void UpdateEnemyLostState();
    void RunAwayFromTarget(Entity target);
    void SearchForTarget();
    void CalmDown();
    void FollowPathTo(Engine::Vec3 point);
    bool TargetInSightLine(Entity target) const;
    void SwitchOnComfortWeapon(float range);
    void DrawMeleeWeapon();
    bool HoldsRangedWeapon() const;
    void ResetSearchTimer() { BackToTargetSearching = BackToTargetSearchingTime; }
    void DropGunOnDeath();

    // Grudges and sight.
    void AggroOnHitEvent(Entity hitter);
    void AgeGrudges();
    bool LetsTheHeroGo(const TargetInfo& grudge) const;
    bool IsHeroWhomThePoliceLeaveBe(Entity target) const;
    void GiveUpOnHero(TargetInfo::ReasonTarget reason);
    TargetInfo* FindGrudge(Entity target);
    void DropTarget(Entity target);
    Factions::Relations RelationWith(Entity target) const;
    bool IsEnemyOnSight(Entity target) const;
    Entity FindNearesEnemyTarget(float& minRange);
    void SearchGrudges(Nearest& nearest);
    void SearchSight(bool secondary, Nearest& nearest);
    void Weigh(Entity target, Nearest& nearest);
    Engine::Vec3 AimPoint(Entity target) const;

    // Aiming and steering, every frame.
    void UpdateAttack(Character::CharacterController::AttackState& state);
    void HoldAim(Character::CharacterController::AttackState& state);
    void ProceedMove();
    Engine::Vec3 SteerOnTheMove();
    Engine::Vec3 SmoothVelocityVector(Engine::Vec3 direction);
    Engine::Vec3 CalculateMoveVectorWithObstaclesAvoid(Engine::Vec3 direction, float evadeTime);

    std::vector<TargetInfo> personalTargets;
    std::vector<Engine::Ref<Character::CharacterController::HitEntity>> targetInSightSensor;
    std::vector<Engine::Ref<Character::CharacterController::HitEntity>> secondaryTargetInSightSensor;
    // Scratch lists of the target search, kept for their capacity.
    std::vector<TargetInfo> personalTargetsToAttack;
    std::vector<Engine::Ref<Character::CharacterController::HitEntity>> targetsToAttack;
    std::vector<Engine::Ref<Character::CharacterController::HitEntity>> secondaryTargetsToAttack;

    Engine::Ref<BaseStatusNPC> currentStatus;
    Engine::Ref<Engine::SceneObject> rootTransform;
    ActionState currentActionState = ActionState::None;
    float currentBraveValue = 0.0f;
    GlobalComponent::SlowUpdateProc slowUpdateProc;

    Engine::Ref<Character::CharacterController::HitEntity> enemyTarget;
    Engine::Vec3 enemyTargetPosition;
    float rangeToNearestTarget = 0.0f;  ///< Squared.
    Factions::Relations _relationWithTarget = Factions::Relations::Friendly;
    float BackToTargetSearching = 0.0f;
    float SearchingStartTime = 0.0f;  ///< 0 while no search runs.
    bool changeOnDummy = false;

    bool attackEnemy = false;
    float attackDistance = 0.0f;
    Character::CharacterController::AttackState currentAttackState;
    bool previousAim = false;
    float lastAimTime = 0.0f;
    bool smoothAim = false;

    bool moveToDestination = false;
    Engine::NavPath path;
    Character::Input::InputFilter velocityFilter{10, 1.0f};
    float moveSpeed = 1.0f;
    float smoothedSpeed = 0.0f;
    SmartHumanoidAnimationController::Input input;
    float startRunTime = 0.0f;
    float strafeTimer = 0.0f;
    bool frontBlocked = false;
    bool rightBlocked = false;
    bool leftBlocked = false;
    Engine::Vec3 stashedMoveVector;
    float evadeTimer = 0.0f;
    Engine::LayerMask bigDynamicLM;
    Engine::LayerMask smallDynamicLM;
    bool maniacByTemplate = false;           ///< IsFCKingManiac as the template set it.
    Engine::Ref<BaseNPC> lastControlledNpc;  ///< Whose grudges the list holds,
    int lastLife = 0;                        ///< and in which of the body's lives he took them.
};

}  // namespace Game::Enemy
