/*
 * Declares the health holder that replaces the character's own while it lies as a ragdoll. Bones
 * report hits to it, and it answers to a RagdollWakeUper on the same object, which it finds in
 * Init. An episode runs from Init to DeInit, and hits, rest checks and drowning belong in between.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/npc/factions/Faction.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/Defence.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Character {
class CharacterWaterSensor;
}  // namespace Game::Character

namespace Game::Enemy {

class RagdollDamageReciever;
class RagdollWakeUper;

/// Stands in for a character's health while it lies as a ragdoll.
class RagdollStatus : public Character::CharacterController::HitEntity {
public:
    // The player's limit is higher than an NPC's, so the player is allowed up while still sliding
    // a little.
    static constexpr float CanNotWakeUpSpeedPlayer = 0.3f;      ///< Metres per second.
    static constexpr float CanNotWakeUpSpeedNpc = 0.1f;         ///< Metres per second.
    static constexpr float BeginCheckWakeUpAbilityTime = 1.0f;  ///< Seconds.
    static constexpr float CheckWakeUpAbilityPeriod = 1.0f;     ///< Seconds.
    static constexpr float HeadDamageMultiplier = 5.0f;
    static constexpr float DefaultDamageMultiplier = 1.0f;
    // Applies only to the body that was struck; the others get the plain force.
    static constexpr float ToSpecificBodyForceCounter = 1.5f;
    static constexpr const char* HeadName = "head";
    static constexpr const char* ChestName = "chest";
    /// The bones that take hits.
    static constexpr const char* SourcedBonesNames[] = {"hips",        HeadName, ChestName, "upper_arm.L",
                                                        "upper_arm.R", "shin.L", "shin.R"};

    Engine::Ref<RagdollWakeUper> wakeUper;
    // May be unset, in which case the chest takes hits but carries no sensor.
    Engine::Ref<Engine::SceneObject> BoneSource;  ///< The template of the sensor put on the chest.
    Engine::Ref<Character::CharacterWaterSensor> WaterSensor;

    // Takes the current health apart from the maximum, so a wounded character falls with the
    // health it had left.
    void Init(float maxHp, float currentHp, const Character::CharacterController::Defence& defence,
              Engine::Ref<Engine::SceneObject> rootObject, Factions::Faction faction);
    void DeInit();
    void CheckWakeUpAbility();
    // The force is a change of speed, not a push scaled by mass. A null hitBody is allowed and
    // spreads it evenly.
    void ApplyForce(Engine::Ref<Engine::RigidBody> hitBody, Engine::Vec3 force);
    void OnHit(Character::CharacterController::DamageType damageType,
               Engine::Ref<Character::CharacterController::HitEntity> owner, float damage, Engine::Vec3 hitPos,
               Engine::Vec3 hitVector, float defenceReduction = 0.0f) override;
    void OnDie() override;
    void Drowning(float waterDepth, float counter) override;

    /// Ends the episode in the character's death, a moment from now.
    void DieSoon();

private:
    // Use this rather than the field below, which is empty until the first call and again after
    // DeInit.
    const std::vector<Engine::Ref<Engine::RigidBody>>& Rigidbodies();
    void AddRecievers();
    bool IsAtRest() const;
    Engine::Routine WaitForRest();
    Engine::Routine DieAfter(float seconds);
    void EndAsCorpse();

    // Filled by AddRecievers without a check for earlier entries, so a second Init without DeInit
    // would list bones twice.
    std::vector<Engine::Ref<RagdollDamageReciever>> damageRecievers;
    // Chosen in Init from the two limits above, once the wake-uper tells whether this is the
    // player.
    float canNotWakeUpSpeed = 0.0f;
    Engine::Ref<Engine::SceneObject> mainRootObject;
    std::vector<Engine::Ref<Engine::RigidBody>> rigidbodies;
};

}  // namespace Game::Enemy
