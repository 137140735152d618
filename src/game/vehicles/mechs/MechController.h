/*
 * Declares the controller that links the player's controls, a mech's animation and its sounds for
 * the length of a ride. Derived mechs change the sounds by overriding Footsteps, and share the
 * inputs and the sound timer with this class. The public clips and pitches are settings to be
 * filled in for each mech.
 */
#pragma once

#include <functional>

#include "engine/core/Layers.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/mechs/MechInputs.h"

namespace Game::Character::Input {
class InputManager;
}  // namespace Game::Character::Input

namespace Game::Mech {
class DrivableMech;
class MechAnimationController;
}  // namespace Game::Mech

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace CalveraGames::Mech {

/// Passes the player's input to a mech and plays its sounds.
class MechController : public Game::Vehicle::VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LaserShootStateName = "Fire";

    Engine::LayerMask GroundMask;
    Engine::Ref<Engine::AudioClip> FootStepsClip;
    Engine::Ref<Engine::AudioClip> IdleClip;
    Engine::Ref<Engine::AudioClip> StadUp;
    Engine::Ref<Engine::AudioClip> SitDown;
    float IdlePitch = 0.8f;
    // The walking pitch is worked out between these two from how far the stick is pushed.
    float minMovePitch = 0.4f;
    float maxMovePitch = 1.2f;

    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using Game::Vehicle::VehicleController::DeInit;
    // The using line above keeps the base class's other DeInit overloads visible, which this
    // override would otherwise hide.
    void DeInit(std::function<void()> callbackAfterDeInit) override;

    void EachStep() override;

protected:
    virtual void Footsteps();
    void Inputs();

    // Seconds left of a sound that footsteps must not replace. A derived class sets it, and the
    // base Footsteps counts it down.
    float timerForSpecialSound = 0;
    Engine::Ref<Game::Mech::DrivableMech> drivableMech;
    Engine::Ref<Game::Mech::MechAnimationController> animationController;
    Engine::Ref<Game::Character::Input::InputManager> inputManager;
    // Holds the last controls read; Init and DeInit clear it.
    Game::Mech::MechInputs inputs;

private:
    void KeepPlaying(Engine::Ref<Engine::AudioClip> clip, float pitch);
};

}  // namespace CalveraGames::Mech
