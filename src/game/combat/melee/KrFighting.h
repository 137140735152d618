#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "engine/physics/RayHit.h"
#include "game/combat/melee/DamageEvent.h"
#include "packages/motion/EventDefinition.h"

namespace Game::Enemy {
class HumanoidStatusNPC;
}  // namespace Game::Enemy

namespace Motion {
class MotionAnimator;
}  // namespace Motion

namespace Kr::Scripts {

class KrCharacter;

/// The hero's punches and kicks: finds a target, warps the strike to it and opens the damage triggers.
class KrFighting : public Engine::Component {
public:
    std::vector<Kr::Sc::DamageEvent> damageEventObject;
    Engine::LayerMask maskHit;
    Engine::Ref<Motion::EventDefinition> normalAttack;
    std::vector<float> rayHeights{0.1f, 1.0f, 1.5f};  ///< Metres above the feet, tried in order.
    float factorSpeed = 0.5f;                         ///< Seconds of the hero's speed added to his reach.

    bool IsAttacking() const { return isAttacking; }
    void SetIsAttacking(bool value) { isAttacking = value; }

    void Attack();
    void StopAttack() { requestAttack = false; }

    void WhenAwake() override;
    void WhenDisabled() override;

private:
    void BeginStrike();
    void EndStrike();
    /// Lets the hero pass through everyone close by for this strike, and names the first of them.
    Engine::Ref<Game::Enemy::HumanoidStatusNPC> PassThroughNeighbours();
    void AimAtCharacter(Engine::Vec3 view, Engine::Ref<Game::Enemy::HumanoidStatusNPC> neighbour);
    /// False when nothing lies ahead.
    bool AimAtLooseObject(Engine::Vec3 view);
    void KeepTargetOutside();
    void CloseTriggers();

    Engine::Routine DoAttack();
    bool CheckAttack(Engine::Vec3 direction, float distance, Motion::EventContact& contact);
    std::vector<Engine::RayHit> CastRays(Engine::Vec3 pointCheck, float radius, Engine::Vec3 direction) const;
    /// Whether the first hit's object is nearer to the hero than the second's.
    bool Comparison(const Engine::RayHit& x, const Engine::RayHit& y) const;
    Engine::Routine CheckActiveState(Engine::Ref<Motion::MotionAnimator> animator);

    float currentTimeCombo = 0.0f;  ///< Strikes so far.
    std::vector<Engine::Ref<Engine::Collider>> passedColliders;
    std::vector<std::string> strikeTags;
    bool isAttacking = false;
    bool requestAttack = false;
    Engine::Ref<KrCharacter> character;
    Engine::Ref<Game::Enemy::HumanoidStatusNPC> hitEntity;
};

}  // namespace Kr::Scripts
