#pragma once

#include <functional>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/player/body/AnimationController.h"
#include "packages/motion/Forward.h"

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Motion {
class MotionAnimator;
}

namespace Kr::Scripts {

class DummyRagdoll;
class IAnimationController;
class KrCharacter;

/// The hero's mover: gathers a frame's moves, adds gravity and applies them to his capsule. It also plays his way
/// into and out of vehicles.
class KrCharacterController : public Game::Character::CharacterController::AnimationController {
public:
    static constexpr int HookOrder = Engine::Order::Mover;

    Engine::LayerMask groundLayers;
    float groundOffset = 0.2f;         ///< Metres above his feet at which ground probes start.
    float groundCheckDistance = 0.2f;  ///< Metres.
    bool m_applyGravityWhenGrounded = false;
    bool gravityEnabled = true;
    bool debugMode = false;
    bool zeroizeMoveAndRotateWhenKinexPaused = true;
    bool jumpForceHandledExternally = false;
    bool isJumpingOrFalling = false;

    void Initialize() override;
    void ConfigureObject(bool applyGravityWhenGrounded, float offset, float checkDistance, bool gravity,
                         Engine::LayerMask layers);

    // Requests add up and take effect after the frame.
    using AnimationController::Move;
    void Move(Engine::Vec3 delta) override;
    void MoveAndRotate(Engine::Vec3 delta, Engine::Quat rotDelta) override;
    void Rotate(Engine::Quat rotDelta) override;
    Engine::Vec3 WantedMoveDelta() const { return wantedMoveDelta; }
    void SetWantedMoveDelta(Engine::Vec3 value) { wantedMoveDelta = value; }
    Engine::Vec3 GetCachedMoveDelta() const override { return {}; }
    Engine::Quat GetCachedRotDelta() const override { return {}; }

    // These take effect at once.
    void SetPosition(Engine::Vec3 position) override;
    void SetRotation(Engine::Quat rotation) override;
    void SetPositionAndRotation(Engine::Vec3 position, Engine::Quat rotation) override;
    void ActualRotate(Engine::Quat rotDelta);

    bool IsGrounded() const override { return currentlyGrounded; }
    Engine::Vec3 Velocity() const override;
    bool CollisionEnabled() const override { return m_enableCollision; }
    void SetCollisionEnabled(bool enabled) override;
    float MaxStepHeight() const override;
    void SetMaxStepHeight(float height) override;
    float Height() const override;
    void SetHeight(float height) override;
    Engine::Vec3 Center() const override;
    void SetCenter(Engine::Vec3 center) override;
    float Radius() const override;
    void SetRadius(float radius) override;
    bool ApplyGravityWhenGrounded() const override { return m_applyGravityWhenGrounded; }

    Engine::LayerMask MaskGround() const { return groundLayers; }
    float gravityScale() const { return gravityFactor; }
    void SetGravityScale(float value) { gravityFactor = value; }
    float GetCurrentGroundSpeed() const;
    /// Metres, or -1 when no ground is within reach.
    float GetHeightAboveGround(float maxDistanceToCheck) const;
    bool CurrentlyAgainstAPlatform(Engine::Vec3& platformNormal) const;
    bool GroundedCheck(float customOffset) const;
    void ForceCheckGround(float customOffset);
    /// Feels for the ground afresh from where he has been put, forgetting where the capsule last stood.
    void RefreshGround();
    void Jump(float jumpHeight);
    /// A jump is still carrying him up, however near the ground is.
    bool IsRising() const { return verticalSpeed > 0.0f; }
    void SetVerticalSpeed(float speed) { verticalSpeed = speed; }

    Engine::Ref<DummyRagdoll> Ragdoll();
    const std::shared_ptr<IAnimationController>& MovementAnimation() const { return movementAnimation; }
    void SetMovementAnimation(std::shared_ptr<IAnimationController> animation);

    bool AnimOnGround() const override { return currentlyGrounded; }
    void SetAnimOnGround(bool) override {}
    float GetForwardAmount() const override;
    float GetStrafeAmount() const override;
    void Reset() override {}

    void GetInOutVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, bool isGettingIn, bool force, bool isLeft,
                         bool jump, bool jumpInAir, std::function<void()> interactDriverCallback) override;
    /// Breaks off a boarding or alighting under way, as a failed boarding ends, so that it cannot seat him in a
    /// vehicle after he has been put somewhere else.
    void StopVehicleTransit();
    void StartInCar(int vehicleType, bool force, bool driverDead) override;
    void AlreadyInVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    void ExitAnimEnd() override;

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void AfterFrame() override;

private:
    void UpdateVerticalSpeed();
    void ActualMoveAndRotate(Engine::Vec3 move, Engine::Vec3 rotDelta);
    bool IsBlockedByBody(Engine::Vec3 move) const;
    void MoveWithoutCapsule(Engine::Vec3 move);
    void FeedMovementAnimation();

    Engine::Routine Board(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, bool force, bool isLeft,
                          std::function<void()> interactDriverCallback);
    Engine::Routine Alight(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, bool jump);
    Engine::Routine OpenDoor(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle,
                             Engine::Ref<Engine::SceneObject> doorPoint);
    Engine::Routine PullDriverFromCar(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle,
                                      std::function<void()> interactDriverCallback);
    Engine::Routine Sit(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, Engine::Ref<Engine::SceneObject> seat);
    Engine::Wait EventEnd() const;
    /// Waits for the running event to end, its contact kept on the seat while the vehicle moves, and the hero carried
    /// with the seat once he has sat down.
    Engine::Routine StayWithSeat(Engine::Ref<Engine::SceneObject> seat);
    void BeginEventAt(Engine::Ref<Motion::EventDefinition> event, Engine::Vec3 position, float yaw);
    void BeginEventAt(Engine::Ref<Motion::EventDefinition> event, Engine::Ref<Engine::SceneObject> point);
    Engine::Ref<Engine::SceneObject> ClosestInteractionPoint() const;
    /// False once the hero has died or the vehicle is gone.
    bool CanGoOnBoarding(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) const;
    void SetSmoothingEnabled(bool enabled);
    void SetApplicatorGravity(bool enabled);
    void ReturnToFoot();

    Engine::Routine GetInOutVehicleCorountine(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, bool isGettingIn,
                                              bool force, bool isLeft, bool jump,
                                              std::function<void()> interactDriverCallback);
    Engine::Routine GetInCar(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, bool force, bool isLeft,
                             std::function<void()> interactDriverCallback);
    Engine::Routine GetInVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, bool force,
                                 std::function<void()> interactDriverCallback);
    Engine::Routine WaitForceEvent(std::function<void()> interactDriverCallback);

    Engine::Ref<Engine::CharacterCapsule> m_characterController;
    Engine::Ref<Motion::MotionAnimator> motionAnimator;
    Engine::Ref<KrCharacter> m_character;
    Engine::Ref<DummyRagdoll> _ragdoll;
    Engine::Ref<Game::Vehicle::DrivableVehicle> _vehicleType;
    Engine::RoutineHandle transit;
    /// A pull's wait for the moment to put the driver out, which runs beside the boarding.
    Engine::RoutineHandle pullMoment;
    std::shared_ptr<IAnimationController> movementAnimation;
    bool currentlyGrounded = true;
    bool m_enableCollision = true;
    Engine::Vec3 wantedMoveDelta;
    Engine::Vec3 wantedRotDelta;  ///< Euler degrees.
    float verticalSpeed = 0.0f;
    float gravityFactor = 1.0f;
};

}  // namespace Kr::Scripts
