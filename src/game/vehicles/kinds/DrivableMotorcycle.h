/*
 * Declares the Motorbike kind of drivable vehicle, changing how the shared vehicle base is
 * boarded, driven, steered and left. Control comes in through the overridden virtual methods, so a
 * caller can hold the bike as a plain DrivableVehicle. Contacts, drags and damage to the driver
 * also arrive as overrides, beside private helpers for impact, balance and throwing the rider. The
 * character, motion and trigger types are only forward declared, because the class names them
 * solely inside Ref handles and signatures.
 */
#pragma once

#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Character::CharacterController {
class HitEntity;
class Player;
}  // namespace Game::Character::CharacterController

namespace Motion {
class EventDefinition;
}  // namespace Motion

namespace Game::Vehicle {

class BikeTrigger;
class DummyDriver;

/// A motorbike's body, which throws its rider in a hard knock.
class DrivableMotorcycle : public Game::Vehicle::DrivableVehicle {
public:
    static constexpr float DamageForDropMultipler = 0.003f;

    Engine::Ref<Engine::SceneObject> frontWheel;
    Engine::Ref<Engine::SceneObject> backWheel;
    Engine::Ref<Engine::SceneObject> visualFrontWheel;
    Engine::Ref<Engine::SceneObject> visualBackWheel;
    std::vector<Engine::Ref<Engine::SceneObject>> instancedTrails;
    // About 18 km/h. It is a field and not a constant, so one bike can differ from another.
    float SpeedForDrop = 5;  ///< m/s.
    // The type is written with its full namespace because the member takes the same name inside
    // the class.
    Engine::Ref<Game::Vehicle::BikeTrigger> BikeTrigger;
    float LeanZFactor = 1;
    Engine::Ref<Motion::EventDefinition> startEvent;
    Engine::Ref<Motion::EventDefinition> stopEvent;

    Engine::Ref<Engine::Animator> Animator();
    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Motorbike; }
    void Init() override;
    bool IsAbleToEnter() override;
    void Drive(Engine::Ref<Game::Character::CharacterController::Player> driver) override;
    void OpenVehicle() override;
    void GetInStart() override;
    void GetOutStart() override;
    void StopVehicle() override;
    void ConstraintsSetup(bool isIn) override;
    void SteerStabilization(float steer) override;
    Engine::Vec3 GetExitPosition(bool toLeft) override;
    // The offset is a mutable reference, so the call can change the caller's vector. Default
    // arguments follow the static type: a call through a base reference does not use the default
    // given here.
    bool IsDoorBlockedOffset(Engine::LayerMask blockedLayerMask, Engine::Ref<Engine::SceneObject> driver,
                             Engine::Vec3& offset, bool horizontalCheckOnly = false) override;
    void SetDummyDriver(Engine::Ref<Game::Vehicle::DummyDriver> driver) override;
    void OnDriverStatusDamageEvent(float damage,
                                   Engine::Ref<Game::Character::CharacterController::HitEntity> owner) override;
    void TrailEnable(bool value);
    void OnCollisionWheel(Engine::Ref<Engine::Collider> other);

    void GetOut() override;
    void Drag(const Engine::RayHit& hit, Engine::Ref<Engine::RigidBody> source) override;
    void WhenContactBegins(const Engine::Contact& contact) override;

private:
    void KnockRiderOff(Engine::Ref<Game::Character::CharacterController::HitEntity> disturber, Engine::Vec3 direction);
    void ReportImpact(float impactSpeed);
    void Unbalance();
    bool HasRider() const;

    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Game::Vehicle
