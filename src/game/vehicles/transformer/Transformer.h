/*
 * Declares the component that switches a robot between its two forms. The public fields configure
 * the models, times and offset; Transform asks for an animated change, while ResetToRobotForm
 * makes an immediate one. The private helpers are shared by the two routines, which keep their
 * progress in transformating and growingBox.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"
#include "game/vehicles/transformer/TransformerForm.h"

namespace Game::Character::CharacterController {
class AnimationController;
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {
class BaseNPC;
}  // namespace Game::Enemy

// Lives in the global namespace, as Transformer does.
class DontGoThroughThings;

/// Sits on a robot and turns it into its car and back.
class Transformer : public Engine::Component {
public:
    static constexpr float relativeSpeedForHitSmallDynamic = 7;
    static constexpr float relativeSpeedForStrongHit = 30;
    static constexpr float relativeSpeedForHitBigDynamic = 2;

    // Changes near the end of a transformation, so during the animation it generally still names
    // the old form.
    TransformerForm currentForm = TransformerForm::Robot;
    Engine::Ref<Engine::SceneObject> robotModel;
    Engine::Ref<Engine::SceneObject> transformationModel;
    Engine::Ref<Engine::SceneObject> carPrefab;
    float timeToTPose = 0.3f;            ///< Seconds.
    // Times the box's growth as well as the wait, so it should match the length of the animation.
    float timeToTransformation = 3.54f;  ///< Seconds.
    float transformationTryCD = 1;       ///< Seconds.
    // From the robot's origin to the car's, in the robot's frame.
    Engine::Vec3 carOffset;
    Engine::Ref<Engine::BoxCollider> transformationCollider;
    bool isPlayer = false;
    float animationDirection = 1;
    Engine::LayerMask SpaceCheckMask;
    bool DebugLog = false;

    // True from the start of a routine to its end; Transform refuses requests meanwhile.
    bool transformating = false;

    // Null unless the robot is linked to a car.
    Engine::Ref<Engine::SceneObject> Car() const { return car; }
    void Init(TransformerForm form);
    void DeInit();
    void Transform(Engine::Ref<Engine::SceneObject> existingCar = nullptr,
                   Engine::Ref<Game::Character::CharacterController::HitEntity> target = nullptr);
    bool EnoughSpaceForCar() const;
    bool EnoughSpaceForRobot() const;
    void ResetToRobotForm();  ///< At once, without animation.

    void WhenStarted() override;
    void EachFrame() override;
    void EachStep() override;
    void WhenContactBegins(const Engine::Contact& contact) override;

private:
    void ShowTransformation(float direction);
    void BecomeCar();
    void LeaveCar(bool animated);
    void StopSharingHealth();
    void StandAsRobot();
    void SetBrainEnabled(bool on);
    void Report(const char* progress) const;

    bool growingBox = false;

    Engine::Routine TransformToCarCorutine();
    Engine::Routine TransformToRobotCorutine(Engine::Ref<Engine::SceneObject> existingCar,
                                             Engine::Ref<Game::Character::CharacterController::HitEntity> target);

    Engine::Ref<Engine::Animator> robotAnimator;
    Engine::Ref<Engine::Animator> transformationAnimator;
    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;
    Engine::Ref<Game::Enemy::BaseNPC> npc;
    Engine::Ref<Game::Character::CharacterController::HitEntity> owner;
    Engine::Ref<DontGoThroughThings> dontGoThroughThings;
    Engine::Ref<Engine::RigidBody> body;
    Engine::Ref<Engine::SceneObject> car;
    // Full size from the first Init; zero means not yet read.
    Engine::Vec3 colliderSize;
    Engine::Vec3 colliderCenter;
    float transformationStartTime = 0;
    // Time of the last accepted or refused try, for the cooldown.
    float transformationTryTime = 0;
    bool inited = false;
};
