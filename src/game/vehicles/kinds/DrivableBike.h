/*
 * Declares the bicycle, whose overrides skip the enter and exit animations and tie the trigger to
 * the ride.
 */
#pragma once

#include "game/vehicles/VehicleType.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Character::CharacterController {
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Vehicle {

class BikeTrigger;

/// A bicycle's body, which animates its own rider.
class DrivableBike : public Game::Vehicle::DrivableVehicle {
public:
    Engine::Ref<Engine::SceneObject> metarig;
    Engine::Ref<Engine::SceneObject> DriverStatPoint;
    // May be null; otherwise it is enabled from Drive until GetOut.
    Engine::Ref<Game::Vehicle::BikeTrigger> BikeTrigger;

    Engine::Ref<Engine::Animator> Animator();
    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Bicycle; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    // Tells callers that the bike, not the player, controls the player's animations.
    bool IsControlsPlayerAnimations() const override { return true; }
    void Init() override;
    void Drive(Engine::Ref<Game::Character::CharacterController::Player> driver) override;

    void GetOut() override;
    void WhenContactBegins(const Engine::Contact& contact) override;

private:
    // Empty until Animator() is first called, so read it through that method.
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Game::Vehicle
