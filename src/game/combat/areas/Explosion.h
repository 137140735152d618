/*
 * Declares a blast that is set off by Init and has struck its targets by the time Init returns.
 * The public fields hold the configuration, which stays as it is from one blast to the next. The
 * private current fields hold the values of the running blast and of the collider being struck.
 * Two lists keep an entity with several colliders from being hit more than once.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/combat/areas/Effect.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/ForceMultipliers.h"

namespace Events {
class FeedbackPlayer;
}  // namespace Events

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Effects {

/// What a collider in a blast belongs to.
enum class ExplodableTypes { None, Rigidbody, HitEntity, BodyPartDMGReceiver, PDO, Ragdoll, RagdollReciever };

/// A pooled blast whose damage and push fall off linearly with distance.
class Explosion : public Effect {
public:
    using Ignored = std::vector<Engine::Ref<Engine::SceneObject>>;

    // ExplodeRigidbody skips lighter bodies; one of exactly this mass is pushed.
    static constexpr float MinMassToBeExploded = 4.5f;  ///< Kilograms.

    Engine::LayerMask AffectedLayerMask;
    Engine::LayerMask ExplosionBlockerLayerMask;  ///< What gives shelter.
    Engine::Ref<Engine::SceneObject> ExplosionFxPrefab;
    float ExplosionRange = 10.0f;  ///< Metres.
    // Dealt at the centre; half of it is left at half the range.
    float MaxDamage = 100.0f;
    Character::CharacterController::DamageType DamageType = Character::CharacterController::DamageType::Explosion;
    float MinDamageToReplaceHumanOnRagdoll = 10.0f;
    bool ChangeHumanOnRagdoll = false;  ///< Also fell characters and throw vehicles.
    // Impulse at the centre, before the multiplier for the kind of target.
    float MaxForce = 1000.0f;
    Character::ForceMultipliers ForceMultipliers;
    // Optional; played once per blast, after the strikes.
    Engine::Ref<::Events::FeedbackPlayer> explosionPlayer;

    // Each sets the blast off and returns its object to the pool. Values given here hold for this blast only.
    using Effect::Init;
    void Init(Engine::Ref<Character::CharacterController::HitEntity> initiator, const Ignored& ignored = {});
    void Init(Engine::Ref<Character::CharacterController::HitEntity> initiator, float maxDamage, float explosionRange,
              const Ignored& ignored = {});
    void Init(Engine::Ref<Character::CharacterController::HitEntity> initiator, float maxDamage, float explosionRange,
              float explosionForce, const Ignored& ignored = {});

private:
    void ExplosionProcess(const Ignored& ignored);
    void Strike(Engine::Ref<Engine::Collider> collider);
    void ExplodeVehicle(Engine::Ref<Engine::Component> status);
    // Leaves the matching component in the second argument, or an empty reference when the result
    // is None.
    static ExplodableTypes GetExplodableType(Engine::Ref<Engine::Collider> collider,
                                             Engine::Ref<Engine::Component>& component);
    static bool OneOfThem(const Ignored& ignored, Engine::Ref<Engine::SceneObject> object);
    bool TargetIsBlocked(Engine::Vec3 targetPoint) const;
    void ExplodeHitEntity(Engine::Ref<Engine::Component> component);
    void ExplodeBodyPart(Engine::Ref<Engine::Component> component);
    void ExplodeRagdollReciever(Engine::Ref<Engine::Component> component);
    void ExplodeRagdoll(Engine::Ref<Engine::Component> component);
    void ExplodePDO(Engine::Ref<Engine::Component> component);
    void ExplodeNPC(Engine::Ref<Engine::Component> component);
    // Pushes straight away from the centre, with no spin.
    void ExplodeRigidbody(Engine::Ref<Engine::Component> component, float multiplier);
    void ExplodeRigidbody(Engine::Ref<Engine::Component> component, Engine::Vec3 force, Engine::Vec3 torque);

    Engine::Ref<Character::CharacterController::HitEntity> explosionInitiator;
    // Nearest point of the struck collider's bounds, where the line of the shelter test ends.
    Engine::Vec3 currentTargetPos;
    // Unit vector from the centre towards currentTargetPos.
    Engine::Vec3 currentDirection;
    float currentRange = 0.0f;
    float currentMaxForce = 0.0f;
    float currentMaxDamage = 0.0f;
    // Strike rewrites this, the distance and the damage for each collider before a handler runs.
    float currentForce = 0.0f;
    float currentDistance = 0.0f;
    float currentDamage = 0.0f;
    // Entities already damaged by this blast.
    std::vector<Engine::Ref<Character::CharacterController::HitEntity>> explodedEntities;
    // Statuses already reached through a RagdollDamageReciever in this blast.
    std::vector<Engine::Ref<Character::CharacterController::HitEntity>> explodedRagdollStatus;
};

}  // namespace Game::Effects
