/*
 * Declares the Tank kind of drivable vehicle, with the scene parts of its tracks, turret and gun
 * held as public references. Boarding and leaving play no animation, and the overrides of Drive,
 * GetOut and DeInit also manage a gun that exists only while it is needed. Wheels, gears and track
 * bones are kept as separate left and right sets.
 */
#pragma once

#include <vector>

#include "game/vehicles/VehicleType.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Character::CharacterController {
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Vehicle {

class TankGunController;

/// A tank's body: tracks, turret and the mount of its gun.
class DrivableTank : public Game::Vehicle::DrivableVehicle {
public:
    // Left null, the tank can still be driven but gets no gun.
    Engine::Ref<Engine::SceneObject> GunController;  ///< Template.
    std::vector<Engine::Ref<Engine::SceneObject>> WheelTransformLeft;
    std::vector<Engine::Ref<Engine::SceneObject>> WheelTransformsRight;
    // These are the physics wheels; the WheelTransform lists hold plain scene objects.
    std::vector<Engine::Ref<Engine::Wheel>> WheelCollidersLeft;
    std::vector<Engine::Ref<Engine::Wheel>> WheelCollidersRight;
    std::vector<Engine::Ref<Engine::SceneObject>> UselessGearTransformsLeft;
    std::vector<Engine::Ref<Engine::SceneObject>> UselessGearTransformsRight;
    std::vector<Engine::Ref<Engine::SceneObject>> TrackBoneTransformsLeft;
    std::vector<Engine::Ref<Engine::SceneObject>> TrackBoneTransformsRight;
    Engine::Ref<Engine::Renderer> TrackObjectLeft;
    Engine::Ref<Engine::Renderer> TrackObjectRight;
    Engine::Ref<Engine::SceneObject> ExhaustGasPoint;
    Engine::Ref<Engine::SceneObject> Tower;
    Engine::Ref<Engine::SceneObject> MainGun;
    Engine::Ref<Engine::SceneObject> MainGunOut;

    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Tank; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsAbleToEnter() override;
    void Drive(Engine::Ref<Game::Character::CharacterController::Player> driver) override;
    void GetOut() override;
    void DeInit() override;
    void OnCollisionSpecific(const Engine::Contact& contact) override;

private:
    // Callable at any time: it does nothing when no gun is held.
    void ReturnGun();

    // The live gun taken from the pool, as opposed to the GunController template. It is set in
    // Drive and null again after ReturnGun.
    Engine::Ref<TankGunController> gunControll;
};

}  // namespace Game::Vehicle
