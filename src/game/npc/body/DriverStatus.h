/*
 * Presents a vehicle's driver as a target of its own, whether an NPC or the player. Init ties it
 * to one driver and must be called again for the next.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Character::CharacterController {
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Vehicle {
class DummyDriver;
}  // namespace Game::Vehicle

namespace Game::Enemy {

/// The hit box of whoever sits at a vehicle's wheel.
class DriverStatus : public Character::CharacterController::HitEntity {
public:
    Engine::Ref<Engine::SceneObject> driver;
    Engine::Ref<Vehicle::DummyDriver> dummyDriver;
    // Filled by Init, like dummyDriver, and empty if the driver object has no such component.
    Engine::Ref<Character::CharacterController::Player> playerScript;

    bool IsPlayer() const { return isPlayer; }
    void SetIsPlayer(bool value) { isPlayer = value; }
    bool InArmoredVehicle() const { return inArmoredVehicle; }
    void SetInArmoredVehicle(bool value) { inArmoredVehicle = value; }

    // Passing false for vulnerable sets inArmoredVehicle.
    void Init(Engine::Ref<Engine::SceneObject> driverObject, bool vulnerable);
    void OnHit(Character::CharacterController::DamageType damageType,
               Engine::Ref<Character::CharacterController::HitEntity> owner, float damage, Engine::Vec3 hitPos,
               Engine::Vec3 hitVector, float defenceReduction = 0.0f) override;

    void OnDie() override;

private:
    // Init sets this when it finds a Player and no DummyDriver; it decides who takes the hits and
    // who hears of the death.
    bool isPlayer = false;
    bool inArmoredVehicle = false;
};

}  // namespace Game::Enemy
