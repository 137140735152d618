#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"
#include "game/player/body/AttackState.h"
#include "game/vehicles/VehicleType.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {

class BaseNPC;

/// Turns a fighter's wishes into animator parameters, and the root motion that results into movement.
class SmartHumanoidAnimationController : public Engine::Component {
public:
    /// What the brain asks for in one frame.
    struct Input {
        Engine::Vec3 CamMove;    ///< In world axes, scaled by the speed factor.
        Engine::Vec3 InputMove;  ///< x strafes, y goes forward.
        Engine::Vec3 LookPos;
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        Character::CharacterController::AttackState AttackState;
    };
    /// How much of the body follows the look, each from 0 to 1.
    struct LookWeights {
        float weight = 1.0f;
        float bodyWeight = 0.2f;
        float headWeight = 1.0f;
        float eyesWeight = 1.0f;
        float clampWeight = 0.5f;
    };
    /// Takes the landing speed.
    using OnFallImpact = std::function<void(float)>;

    static constexpr float MaxCheckGroundVerticalVelocity = 5.0f;  ///< Metres per second.
    static constexpr float AirSpeed = 6.0f;
    static constexpr float AirControl = 2.0f;
    static constexpr float AnimSpeedMultiplier = 1.0f;

    bool DebugLog = false;
    float AutoTurnThresholdAngle = 100.0f;  ///< Degrees.
    float AutoTurnSpeed = 2.0f;
    float StationaryTurnSpeed = 180.0f;  ///< Degrees per second.
    float MovingTurnSpeed = 360.0f;      ///< Degrees per second.
    float MoveSpeedMultiplier = 1.0f;
    Engine::LayerMask GroundLayerMask;
    float GroundStickyEffect = 1.0f;  ///< Metres per second.
    Engine::Ref<Engine::SurfaceMaterial> ZeroFrictionMaterial;
    Engine::Ref<Engine::SurfaceMaterial> HighFrictionMaterial;
    float GravityMultiplier = 2.0f;
    LookWeights LookAtWeights;
    OnFallImpact OnFallImpactCallback;
    Engine::Ref<Engine::SceneObject> SmashPrefab;

    Engine::Ref<Engine::SceneObject> LookTarget() const { return lookTarget; }
    void SetLookTarget(Engine::Ref<Engine::SceneObject> value) { lookTarget = value; }
    /// Whether the character is being pulled out of a vehicle.
    bool CantMove() const;
    bool HasRobotInFront() const;

    void Init(Engine::Ref<BaseNPC> controlledNPC);
    void DeInit();
    void Move(const Input& newInput);
    void ApplyRootMotion();
    void StartInCar(Vehicle::VehicleType vehicleType, bool force, bool driverDead);
    void Smash(Engine::Ref<Character::CharacterController::HitEntity> owner,
               const std::vector<Engine::Ref<Engine::SceneObject>>& ignored);

    // These two run only when the component sits on the animator's own object.
    void WhenRootMotion() override { ApplyRootMotion(); }
    void WhenIkPass(int layer) override;

private:
    void ConvertMoveInput();
    void Turn();
    void GroundCheck();
    void UpdateVelocity();
    void UpdateLocomotionParameters();
    void UpdateAttackParameters();

    Engine::Ref<Engine::SceneObject> lookTarget;
    Engine::Ref<Engine::Animator> controlledAnimator;
    Engine::Ref<Engine::RigidBody> rbody;
    Engine::Ref<Engine::Collider> mainCollider;
    Engine::Ref<Engine::SceneObject> rootTransform;
    Input input;
    Engine::Vec3 velocity;
    Engine::Vec3 lookPos;
    float turnAmount = 0.0f;
    float forwardAmount = 0.0f;
    float strafeAmount = 0.0f;
    bool onGround = false;
};

}  // namespace Game::Enemy
