/*
 * Holds the kick's tuning values and the state that its per-frame, per-step and trigger callbacks
 * pass to one another.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/foundation/audio/TypeOfSound.h"
#include "game/player/damage/ForceMultipliers.h"

namespace Game::Character::CharacterController {
class AnimationController;
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Kr::Scripts {
class KrCharacter;
}

namespace Game::Character {

/// A kick that sends people, props and cars flying. Its trigger collider is its reach.
class SuperKick : public Engine::Component {
public:
    static constexpr const char* SuperKickAxisName = "SuperKick";
    static constexpr float MaxKickDistance = 5.0f;  ///< Metres.

    // May be left empty; the kick then works without a button.
    Engine::Ref<Engine::SceneObject> SuperKickButton;
    float TimeOffsetForAnimation = 0.5f;  ///< Seconds from the wind-up to the blow.
    float kickDamage = 100.0f;
    float HorizontalPushForce = 700.0f;
    float VerticalPushForce = 250.0f;
    // When true, the force is multiplied by the body's mass, so that heavy and light bodies fly
    // alike.
    bool IgnoreMass = true;
    int staminaForKick = 50;
    ForceMultipliers multipliers;
    // These three layers are the ones that can be kicked, so they must match the layers of the
    // scene's objects; a target on another layer is only logged.
    int CharacterLayerIndex = 15;
    int SmallDynamicLayerIndex = 12;
    int BigDynamicLayerIndex = 13;

    void Reset();
    /// Lands the blow.
    void MainKickBehaviour();

    void WhenStarted() override;
    void EachFrame() override;
    void EachStep() override;
    void WhenTriggerStays(Engine::Ref<Engine::Collider> other) override;
    void WhenTriggerExits(Engine::Ref<Engine::Collider> other) override;

private:
    bool CanKick() const;
    void KickPerson(Engine::Ref<Engine::RigidBody> body);
    void KickSmallObject(Engine::Ref<Engine::RigidBody> body);
    void KickRagdoll(Engine::Ref<Engine::RigidBody> body);
    void KickBigObject(Engine::Ref<Engine::RigidBody> body);
    void Hit(CharacterController::HitEntity& victim);
    void Push(Engine::Ref<Engine::RigidBody> body, float multiplier) const;
    void PlaySound(GlobalComponent::TypeOfSound sound) const;

    // The first collider to touch the trigger keeps this place until it leaves, goes inactive or
    // is too far away.
    Engine::Ref<Engine::Collider> targetCollider;
    Engine::Vec3 hitPosition;
    float distance = 0.0f;
    // Seconds of cooldown left. It keeps falling past zero, and a kick needs it below zero, not at
    // it.
    float kickTimer = 0.0f;
    bool isAbleToKick = false;
    bool isGrounded = false;
    // Refreshed at the end of EachFrame, so no kick can start in the very first frame.
    bool isEnoughStamina = false;
    bool isEnoughClose = false;
    Engine::Ref<CharacterController::AnimationController> animationController;
    Engine::Ref<Kr::Scripts::KrCharacter> player;
};

}  // namespace Game::Character
