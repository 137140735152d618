/*
 * Declares what a body mover must offer to the rest of the game and keeps the state that its
 * variants share. Derived classes supply ground contact, movement amounts and the boarding
 * sequence; the base supplies component lookup, the end of an exit, capsule poses and speed
 * multipliers. The protected references are filled by Initialization, so a derived class can use
 * them only after that call. The boarding flag is shared by the exit methods, by outside callers
 * through its setter, and by the derived classes.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "packages/motion/ControllerWrapper.h"

namespace Game::Character {
class SurfaceSensor;
}

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character::CharacterController {

// Declared only, since Move takes it by reference and never reads it.
struct Input;
class Player;

/// The base of a player body's mover: its animator, its collider and its state while boarding or leaving a vehicle.
class AnimationController : public Motion::ControllerWrapper {
public:
    using Jumping = Engine::Event<>;
    using OnFallImpact = Engine::Event<Engine::Vec3>;
    using SuperFlyDelegate = Engine::Event<>;

    static constexpr float ExitTimeMultipler = 0.7f;  ///< The share of an exit clip that is waited for.

    Engine::Ref<Engine::Animator> MainAnimator;
    // The type is written with its namespace because the field bears the same name and would hide
    // it.
    Engine::Ref<Character::SurfaceSensor> SurfaceSensor;
    Engine::Ref<Game::Weapons::WeaponController> weaponController;
    bool tweakStart = false;  ///< The body is being eased into its seat.
    bool useIKLook = true;
    // Both multipliers are read and written together as one Vec2, with movement in x and animation
    // in y.
    float moveSpeedMultiplier = 1.0f;
    float animSpeedMultiplier = 1.0f;
    float airSpeed = 6.0f;
    float ClimbingSpeed = 2.0f;

    bool UseSuperFly = false;
    // Starts as two empty references, so EachStep tests the entry itself and not just the size of
    // the list.
    std::vector<Engine::Ref<Engine::SceneObject>> FlyInputs = std::vector<Engine::Ref<Engine::SceneObject>>(2);
    float FlyInputsCD = 1.0f;  ///< Seconds until the fly buttons come back.
    // A moment in game time, not a duration. Whoever hides the buttons sets it to the current time
    // to start the cooldown.
    float FlyInputsCDstart = 0.0f;
    bool EnableClimbWalls = false;
    bool useRope = false;
    bool UseRopeWhileFlying = false;
    bool RDCollInvulOnFly = false;
    bool RDExpInvulOnFly = false;
    bool KeepFlyingAfterRagdoll = true;
    float MaxHigh = 100.0f;              ///< Metres; flying higher hurts.
    float OverHighDamagePerTic = 25.0f;  ///< Per second.
    Engine::LayerMask ObstaclesLayerMask;
    Engine::Ref<Engine::SceneObject> SmashPrefab;
    // In the body's own axes; Smash turns it into world space.
    Engine::Vec3 SmashOffset{0.0f, 0.0f, 1.0f};
    Engine::Ref<Engine::SceneObject> CharacterModel;
    std::vector<Engine::Ref<Engine::SceneObject>> ShootRopeButtons;
    Engine::Ref<Engine::SceneObject> SprintButton;

    Jumping JumpEvent;
    OnFallImpact OnFallImpactCallback;  ///< Carries the velocity of the fall.
    SuperFlyDelegate StartSuperFlyEvent;
    SuperFlyDelegate StopSuperFlyEvent;

    void Initialization();
    // Looks up the components as Initialization does but leaves the player's stats unread, so the
    // stat multipliers keep their present values.
    void InicializeWithoutDestroyChildAnimator();
    // An animator set before initialization is kept, because the lookup runs only when none is
    // set.
    void SetAnimator(Engine::Ref<Engine::Animator> newAnimator) { MainAnimator = newAnimator; }
    void UpdatePlayerStats();
    float MeleeAttackSpeed() const { return meleeAttackSpeed; }
    float FlySpeedMultiplier() const { return flySpeedMultiplier; }

    virtual bool AnimOnGround() const = 0;
    virtual void SetAnimOnGround(bool onGround) = 0;
    virtual float GetForwardAmount() const = 0;
    virtual float GetStrafeAmount() const = 0;
    virtual void Reset() = 0;

    virtual void GetInOutVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, bool isGettingIn, bool force,
                                 bool isLeft, bool jump, bool jumpInAir,
                                 std::function<void()> interactDriverCallback) = 0;
    virtual void StartInCar(int vehicleType, bool force, bool driverDead) = 0;
    virtual void AlreadyInVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) = 0;
    virtual void ExitAnimStart();
    virtual void ExitAnimEnd();
    // Ends by calling AlreadyInVehicle with the last vehicle, not by calling ExitAnimEnd.
    virtual Engine::Routine ExitAnimEndDelay(float delay);
    bool IsGettingInOrOut() const { return isGetinOutState; }
    // Bypasses ExitAnimStart and ExitAnimEnd, so it neither disables nor restores the player.
    void SetIsGettingInOrOut(bool value) { isGetinOutState = value; }
    /// The exit under way is a crash.
    bool IsRagdollOut() const { return isRagdollOut; }
    // Has to be set before ExitAnimEnd runs, which then leaves the weapon hidden.
    void SetIsRagdollOut(bool value) { isRagdollOut = value; }
    void SetGetInTrigger(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    // Shows or hides the given object at once, with the sense turned round: true for on hides it.
    void NotAnimatedGetInOutVehicle(bool on, Engine::Ref<Engine::SceneObject> hidedObject);

    // Called by the events of animation clips.
    void StartTweak() { tweakStart = true; }
    void Smash();

    /// Movement in x, animation in y.
    Engine::Vec2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(Engine::Vec2 multipliers);
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const { return true; }
    bool IsAming() const { return isAiming; }
    // Takes the hash of an animator parameter, not its name.
    void SetAnimation(int hash, bool value);
    void SetCollisionInvulStatus(bool status) { RDCollInvulOnFly = status; }
    void SetExplosionInvulStatus(bool status) { RDExpInvulOnFly = status; }
    void ResetDrag();
    void SetCapsuleToVertical();
    void SetCapsuleToHorizontal();
    void ClimbEnd();
    void ResetCollisionNormal() { collisionNormal = {}; }
    using ::Motion::ControllerWrapper::Move;
    /// Scripted steering, which a body moved by its animation ignores.
    void Move(const Input&) {}

    void EachStep() override;
    // Names other than StartTweak and Smash are ignored, and the argument is not used.
    void WhenClipEvent(const std::string& name, const std::string& argument) override;

protected:
    Engine::Ref<Player> player;
    // Taken once from whether a Player was found on the body or above it; it does not follow later
    // changes of parent.
    bool isPlayer = false;
    Engine::Ref<Engine::RigidBody> rbody;
    // The drag found on the rigid body at initialization, to which ResetDrag returns. Initializing
    // again while the drag is altered would make the altered value the default.
    float defaultDrag = 0.0f;
    Engine::Ref<Engine::Collider> coll;
    // Empty when the collider is of another shape; the capsule methods then do nothing.
    Engine::Ref<Engine::CapsuleCollider> capsule;
    // True from ExitAnimStart to ExitAnimEnd. Without it a second start would be handled twice,
    // and an end without a start would detach the player.
    bool isGetinOutState = false;

private:
    void ComponentInitialize();

    bool isRagdollOut = false;
    bool isAiming = false;
    float meleeAttackSpeed = 1.0f;
    float flySpeedMultiplier = 1.0f;
    Engine::Vec3 collisionNormal;
};

}  // namespace Game::Character::CharacterController
