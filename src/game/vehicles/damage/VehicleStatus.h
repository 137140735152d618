/*
 * Holds a vehicle's damage state together with the settings for its smoke, wreck and explosion.
 * Hits, fire and repair move it between the smoke stages, and death runs once until the state is
 * reset for reuse. The templates and points are public settings, while the objects made from them
 * are kept in private references that the death steps hand back or pass on.
 */
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Character::CollisionSystem {
class IgnoreCollision;
}  // namespace Game::Character::CollisionSystem

namespace Game::Vehicle {

class DrivableVehicle;

/// A vehicle's health, from first smoke to the wreck.
class VehicleStatus : public Game::Character::CharacterController::HitEntity {
public:
    // Critical does more than choose the smoke: it is the stage at which a hit sets the vehicle on
    // fire.
    enum class SmokeState { None = 0, Low = 1, Medium = 2, Critical = 3 };

    // Ties a stage to the template shown for it. The first entry for a stage is the one used.
    struct Smoke {
        VehicleStatus::SmokeState SmokeState = VehicleStatus::SmokeState::None;
        Engine::Ref<Engine::SceneObject> SmokeParticle;
    };

    /// The share of health at which each stage ends, healthiest first.
    static constexpr std::array<std::pair<float, SmokeState>, 4> SmokeRates{{{0.75f, SmokeState::None},
                                                                             {0.5f, SmokeState::Low},
                                                                             {0.25f, SmokeState::Medium},
                                                                             {0.0f, SmokeState::Critical}}};
    // Despite its name this is applied as a force and a torque: the upward push on the wreck, and
    // the limit of its random spin on each axis, from -250000 to 250000.
    static constexpr float DeadVelocity = 250000;
    // Force on each body of the player's ragdoll, directed to the vehicle's left.
    static constexpr int CorpseVelocityPower = 10;

    bool IsArmored = false;
    std::vector<Engine::Ref<Engine::Collider>> AdditionalColliders;  ///< The camera ignores these too.
    Engine::Ref<Engine::SceneObject> DestroyReplace;                 ///< Template of the wreck.
    Engine::Vec3 DestroyOffset;
    Engine::Ref<Engine::SceneObject> SmokePoint;
    std::vector<Smoke> CarSmokes;
    // Needed along with DestroyReplace; if either is empty, death ends after the driver and the
    // base class are dealt with.
    Engine::Ref<Engine::SceneObject> Explosion;
    float ReplacementDestroyTime = 5;  ///< Seconds.

    void Initialization(bool setUpHealth = true, bool registerInManager = true) override;
    void OnHit(Game::Character::CharacterController::DamageType damageType,
               Engine::Ref<Game::Character::CharacterController::HitEntity> owner, float damage, Engine::Vec3 hitPos,
               Engine::Vec3 hitVector, float defenceReduction = 0) override;
    void SpecifficEffect(Engine::Vec3 hitPos) override;
    void OnDie() override;

    float HealthProcent() const;  ///< 0 to 1, in tenths.
    Engine::Ref<Game::Character::CharacterController::HitEntity> GetVehicleDriver() const;
    void Repair(float amount);
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();
    SmokeState CalculateSmokeState(float fraction) const;
    void UpdateSmokeState();
    Engine::Ref<Engine::SceneObject> GetCurrentSmoke(SmokeState state) const;
    void IgniteCar();
    void WorsenRelations();
    // Does nothing when the argument is true.
    void OnDieAction(bool notDie);
    void DeInitOnExplosion();

    void WhenEnabled() override;
    void WhenStarted() override;

private:
    Engine::Routine Burn();
    void Renew(Engine::Ref<Engine::SceneObject> returned);
    void ReturnSmoke();
    void KillDriver();
    void ThrowWreck();
    void LetWreckPass();
    void ThrowPlayerOut();

    // True from death until the next reset. Hits are ignored meanwhile, and the burning loop ends.
    bool wrecked = false;
    bool removedByTraffic = false;  ///< It will come back without passing through the pool.

    // Found on the first enabling and then kept, together with rootObject. The death steps use
    // both without testing them.
    Engine::Ref<DrivableVehicle> rootDrivableVehicle;
    Engine::Ref<Engine::SceneObject> rootObject;
    // Set by ThrowWreck, then read when collisions are switched off and when the explosion starts.
    Engine::Ref<Engine::SceneObject> destroyedObject;
    Engine::Ref<Engine::SceneObject> currentSmoke;
    // The stage last worked out. It is kept when the smoke is returned, so a reset compares the
    // new health with it.
    SmokeState currentSmokeState = SmokeState::None;
    std::vector<Engine::Ref<Engine::ParticleEmitter>> currentSmokeParticleSystems;
    std::vector<Engine::Ref<Game::Character::CollisionSystem::IgnoreCollision>> ignoreCollisionsInstance;
    // True from ignition until a repair or a reset, which also makes it the condition for the
    // burning loop.
    bool burned = false;
};

}  // namespace Game::Vehicle
