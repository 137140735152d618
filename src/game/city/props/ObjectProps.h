#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/combat/weapons/IHitable.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Kr::Scripts {

/// A loose prop that can be pushed about and later finds its way home.
class ObjectProps : public Engine::Component, public IHitable {
public:
    Engine::Ref<Engine::SceneObject> hitVFX;
    float damage = 0;
    float delayRespawn = 0;  ///< Seconds.

    Engine::Ref<Engine::RigidBody> MainBody();
    /// A vehicle's contact; its `driver` answers for whom the prop then hits.
    void Push(Engine::Ref<Engine::RigidBody> rig, Engine::Vec3 contactPoint,
              Engine::Ref<Game::Character::CharacterController::HitEntity> driver);
    /// Lets the prop be shoved by physics, set moving by `mover`.
    void LetLoose(Engine::Ref<Game::Character::CharacterController::HitEntity> mover);
    void Hit(Engine::Ref<Game::Character::CharacterController::HitEntity> owner, Engine::Vec3 dir,
             Engine::Vec3 pos) override;

    void WhenStarted() override;
    void WhenBecameVisible() override;
    void WhenBecameInvisible() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

private:
    void CountDownToReturn();
    void KnockLoose();
    void SetKnockedBy(Engine::Ref<Game::Character::CharacterController::HitEntity> mover);
    void ShowHitEffect(float scale);

    Engine::Ref<Engine::RigidBody> _rigidbody;
    /// Who set it moving, and answers for whom it hits until it comes to rest; none for the traffic or nobody.
    Engine::Ref<Game::Character::CharacterController::HitEntity> knockedBy;
    float knockedAt = 0;  ///< Game time of that, in seconds.
    Engine::Vec3 originalPos;
    Engine::Vec3 originalRot;
    bool isVisible = true;
};

}  // namespace Kr::Scripts
