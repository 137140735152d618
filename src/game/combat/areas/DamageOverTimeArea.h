/*
 * Declares an area that keeps a list of hit entities beside the inherited colliders and damages
 * them at intervals.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/areas/EffectGrowingArea.h"
#include "game/player/damage/DamageType.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

/// An area that hurts everyone inside it at a steady beat.
class DamageOverTimeArea : public EffectGrowingArea {
public:
    bool DebugLog_DoTArea = false;
    // Tested once per step, so the real interval is this or slightly longer.
    float TicPeriod = 1.0f;  ///< Seconds.
    // Per tick, not per second: 100 with a period of 0.5 makes about 200 a second.
    float DamagePerTic = 100.0f;
    Game::Character::CharacterController::DamageType DamageType =
        Game::Character::CharacterController::DamageType::Instant;

    using EffectGrowingArea::Activate;
    using EffectGrowingArea::SetIgnorable;
    void Activate() override;
    void Deactivate() override;
    // Replaces the earlier list instead of extending it. It is consulted only when an entity is
    // added, so set it before activating; those already affected stay affected.
    void SetIgnorable(
        const std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>>& ignorableObjects) {
        ignoreHitEntities = ignorableObjects;
    }
    void UpdateAffectedHitEntities(Engine::Ref<Game::Character::CharacterController::HitEntity> entity, bool remove);
    void UpdateAffectedHitEntities(
        const std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>>& entities, bool remove);
    /// Adds the entities of the affected colliders.
    void UpdateAffectedHitEntities();
    // Deals one round at once and leaves lastTicTime alone, so a direct call does not delay the
    // next regular tick.
    void HitThemAll();

    void EachStep() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
    void WhenTriggerExits(Engine::Ref<Engine::Collider> other) override;

protected:
    // Nothing happens at the start itself, as the damage comes from EachStep.
    void StartEffect() override {}

private:
    // Entries can become empty or die while listed, so HitThemAll checks them and drops such
    // entries after each round.
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> affectedHitEntities;
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> ignoreHitEntities;
    float lastTicTime = 0.0f;
};
