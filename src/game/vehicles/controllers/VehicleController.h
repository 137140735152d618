#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/camera/modes/Type.h"
#include "game/player/stats/StatsList.h"
#include "game/vehicles/VehicleType.h"

namespace Game::Character::CharacterController {
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Vehicle {

class DrivableVehicle;
class VehicleSpecific;

/// Base of the pooled objects that turn the player's input into a vehicle's motion.
class VehicleController : public Engine::Component {
public:
    static constexpr float MagicConstant = 0.083f;

    Game::Character::Modes::Type CameraModeType = Game::Character::Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";
    Game::Vehicle::VehicleType VehicleType{};
    Engine::Ref<Engine::AudioSource> EngineAudioSource;
    Engine::Ref<Engine::AudioSource> BrakeAudioSource;
    Engine::Ref<Engine::AudioSource> SkidAudio;

    Engine::Ref<Game::Character::CharacterController::Player> player;
    Engine::Ref<Engine::RigidBody> MainRigidbody;
    Engine::Ref<Game::Vehicle::DrivableVehicle> DrivableVehicle;
    Engine::Ref<Game::Vehicle::VehicleSpecific> VehicleSpecific;
    bool IsInitialized = false;

    /// The way in is over.
    bool DriverInVehicle() const { return driverInVehicle; }
    void SetDriverInVehicle(bool value) { driverInVehicle = value; }
    virtual Game::Vehicle::VehicleType GetVehicleType() const { return VehicleType; }
    virtual void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    virtual void Animate(Engine::Ref<Game::Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void DeInit();
    /// Some kinds finish their exit first, so the callback may come seconds later.
    virtual void DeInit(std::function<void()> callbackAfterDeInit);
    /// Hides a rig that belongs to the vehicle, and pools any other.
    void ReleaseRig();
    virtual void StopVehicle(bool /*inMoment*/ = false) {}
    virtual void Particles(const Engine::Contact& contact, bool enter);
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine();
    virtual bool EnabledToExit() { return true; }
    virtual void DropFrom() {}
    virtual void Drowning() { DisableEngine(); }
    virtual void SetCameraFollowTarget(Engine::Ref<Game::Vehicle::DrivableVehicle> /*vehicle*/) {}
    virtual void GetInComplete() { SetDriverInVehicle(true); }
    virtual void GetInStart() {}
    virtual void GetOutStart() {}

    void EachStep() override;

protected:
    /// Whether the player may use the exit control now.
    bool MayLeave() const;
    /// One of the player's upgraded stats.
    float PlayerStat(Game::Character::Stats::StatsList stat) const;
    void RegeneratePlayer();

    Engine::Vec3 primordialCenterOfMass;
    bool engineEnabled = true;

private:
    void BorrowRig(Game::Vehicle::DrivableVehicle& vehicle);
    void StartEngineSound();

    bool driverInVehicle = false;
};

}  // namespace Game::Vehicle
