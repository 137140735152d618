#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/camera/input/InputFilter.h"
#include "game/player/body/Human.h"
#include "game/player/stats/StatsManager.h"

class DontGoThroughThings;

namespace Game::Character {
class CharacterSensor;
class PlayerInteractionsManager;
}  // namespace Game::Character

namespace Game::Character::Stats {
class StatBar;
}

namespace Game::Enemy {
class DriverStatus;
}

namespace Game::Shop {
class PlayerStoreProfile;
}

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Weapons {
class Weapon;
class WeaponController;
}  // namespace Game::Weapons

namespace Game::Character::CharacterController {

class HitEntity;

/// The human that the player controls: adds stats, stamina, and walking to, boarding and leaving vehicles.
class Player : public Human {
public:
    enum class MoveState { Default, Aim, Crouch, Sprint, Fly, FlySprint, FlyAim };

    struct Inputs {
        bool crouch = false;
        Engine::Vec2 moveInput;
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
    };

    static constexpr float FallVelocityTreshhold = 10.0f;
    static constexpr float MoveToCarTimeout = 10.0f;  ///< Seconds.
    static constexpr float BlocketMoveToCarSpeed = 7.0f;
    static constexpr float StaminaRefillDelayTimeout = 1.5f;  ///< Seconds.
    static constexpr float RangeToStop = 15.0f;               ///< Metres.
    static constexpr float DistanceForDoor = 0.5f;            ///< Metres.
    static constexpr Engine::Vec3 fakeRunningVector{0.4f, 0.0f, 0.0f};

    bool DebugLog = false;
    Stats::StatsManager stats;
    Engine::Ref<Engine::AudioSource> StaminaAduioSource;
    bool WalkByDefault = false;
    Engine::Ref<Engine::SceneObject> CarToMove;  ///< The door that he is walking to.
    Engine::Ref<Engine::NavAgent> agent;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::RigidBody> rigidbody;
    Engine::Ref<Character::CharacterSensor> CharacterSensor;
    Engine::Ref<Engine::ParticleEmitter> waterEffect;
    Engine::LayerMask BlockedLayerMask;  ///< What can block a vehicle's door.

    float StaminaPerSprint = 0.4f;     ///< Per second.
    float StaminaPerFlySprint = 0.4f;  ///< Per second.
    float StaminaPerSwim = 0.4f;       ///< Per second.
    float StaminaPerJump = 5.0f;
    float StaminaRefillDelay = 1.5f;   ///< Seconds left until stamina refills.
    float TimeForStaminaSound = 2.0f;  ///< Seconds.

    bool UseSuperLandingExplosion = false;
    Engine::Ref<Engine::SceneObject> LandingExplosionPrefab;
    Engine::Vec3 LandingExplosionOffset{0.0f, 0.03f, 0.0f};
    float TriggerSpeed = 5.0f;  ///< Metres per second.
    Engine::Vec3 TriggerSpeedMults{0.0f, 1.0f, 0.0f};
    Engine::Vec3 ExplosionOffset{0.0f, -0.1f, 0.0f};

    Engine::Ref<Engine::SceneObject> DriverStatusPrefab;  ///< The hit box that stands in for him while he is seated.
    Engine::Ref<Game::Enemy::DriverStatus> InitiatedDriverStatus;
    std::vector<Engine::Ref<Engine::AudioClip>> FlySounds;

    Engine::Event<> PlayerDisableEvent;
    Engine::Event<> PlayerEnableEvent;
    Engine::Event<bool> PlayerGetInOutVehicleEvent;  ///< True on getting in.

    void Initialization(bool setUpHealth = true, bool registerInManager = true) override;
    void Resurrect(bool registerInManager = true) override;
    void OnHit(DamageType damageType, Engine::Ref<HitEntity> owner, float damage, Engine::Vec3 hitPos,
               Engine::Vec3 hitVector, float defenceReduction = 0.0f) override;
    void OnDie() override;
    void OnDieSpecific() override;
    void DropPickup() override;
    void Footsteps() override;
    using Human::ReplaceOnRagdoll;
    void ReplaceOnRagdoll(bool canWakeUp, Engine::Ref<Engine::SceneObject>& initRagdoll, bool isDrowning) override;
    void OnCollisionSpecific(const Engine::Contact& contact) override;
    void VelocityCheck() override;

    void UpdateStats(bool resetCurrent);
    /// Chooses how a fall ends, by whether the super landing is on.
    void UpdateOnFallImpact();
    void AddHealth(float amount);
    void ResetMoveState();
    /// Ends a fall at once, before the body is left for another.
    virtual void ResetRagdoll();
    void BakeRootModelOnPose(Engine::Ref<Engine::SceneObject> newPose);

    Engine::Ref<Engine::SceneObject> cam() const;
    Engine::Vec3 LookVector() const;
    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool ToHighToFly() const;
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }

    Engine::Ref<Game::Weapons::WeaponController> WeaponController();
    void AddAmmoForCurrentWeapon();
    bool CheckIsPlayerWeapon(Engine::Ref<Game::Weapons::Weapon> weapon);
    void ShowWeapon();
    void LostCurrentWeapon();

    bool IsMoveToCar() const { return MoveToCar; }
    /// Also takes or releases the vehicle's interaction block.
    void SetIsMoveToCar(bool walking);
    virtual void MoveToCarRequest();
    virtual void CancelMoveToCar();
    virtual void MoveToCarFunction(Engine::Vec2 moveInput);
    Engine::Vec3 SmoothVelocityVector(Engine::Vec3 velocity);
    virtual void GetInOutVehicle(bool isGettingIn, bool force, Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle,
                                 bool crash = false, std::function<void()> forceGetOutCallBack = {});
    virtual void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                                    bool lookOnVehicleFirst, bool jumpInAir, bool revertYRotateOnFinish,
                                    Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    virtual void EnterToVehicleInstantly(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    void GetOutInstant();
    void ForcedOutOfTheVehicle(Engine::Vec3 offset, Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    virtual Engine::Routine AnimForcedOutOfTheVehicle(Engine::Vec3 offset,
                                                      Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    /// Ends a leap from a vehicle that has nothing below it to land on, and has him fall with the vehicle's speed.
    /// False for a body that cannot fall on its own; it then stays in the leap for the whole of its length.
    virtual bool FallClearOf(Engine::Ref<Game::Vehicle::DrivableVehicle> /*vehicle*/) { return false; }
    /// Moves the body once the current frame has been drawn.
    void ApplyOffset(Engine::Vec3 offset);
    void ProceedDriverStatus(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, bool isGettingIn,
                             float delayedActivateTime = 0.0f);
    void DelayedDriverStatusActivator();
    /// Runs each step on foot; while he drives, his surface sensor calls it.
    bool CheckDrowning();

    void WhenEnabled() override;
    void WhenStarted() override;
    void EachStep() override;
    void WhenContactBegins(const Engine::Contact& contact) override;
    void WhenDisabled() override;

protected:
    Engine::Vec3 lookPos;
    Engine::Vec3 camForward;
    Engine::Vec3 move;
    float MoveToCarTimer = 0.0f;
    Inputs inputs;
    Engine::Ref<PlayerInteractionsManager> playerInteractionsManager;

private:
    void FindParts();
    void OnDieAction();

    bool CheckSwiming() const;
    void ShowWaterEffect();
    void ProceedStamina();
    void WarnOfLowStamina();
    void ChangeStaminaForJump();
    void PlayFlyingSound();

    void OnFallImpact(Engine::Vec3 velocity);
    void OnFallImpactSuperhero(Engine::Vec3 velocity);
    void LandingExplosion();

    void SteerByCamera(Engine::Vec2 moveInput);
    void EndWalkToCar(bool checkDoor);
    void AbandonWalkToCar();
    void SwitchBodyForVehicle(bool isGettingIn, Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    Engine::Routine JumpOut(float animationTimeLength, bool jumpInAir, bool revertYRotateOnFinish);
    Engine::Routine ApplyOffsetDelay(Engine::Vec3 offset);

    bool MoveToCar = false;
    Engine::Ref<Game::Vehicle::DrivableVehicle> blockedVehicle;  ///< Reserved for him while he walks to it.
    bool FlyingSound = false;
    Engine::Ref<Engine::SceneObject> initiatedDriverStatusGO;
    std::optional<Game::Character::Input::InputFilter> velocityFilter;
    MoveState state = MoveState::Default;
    MoveState defMoveState = MoveState::Default;
    Engine::Ref<DontGoThroughThings> dontGoThroughThings;
    Engine::Ref<Stats::StatBar> staminaStatBar;
    float timerForStaminaSound = 0.0f;
    Engine::Ref<Game::Shop::PlayerStoreProfile> playerProfile;
};

}  // namespace Game::Character::CharacterController
