/*
 * Describes a driver who is a mere model while seated and a full character after leaving.
 * InitDriver comes first; after that the driver can die in the seat, be dropped as a ragdoll or
 * leave through a routine. The model, the hit box and the character are separate pooled objects,
 * and the private flags record which of them are in use and how far an exit has got.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {
class BaseNPC;
class BaseStatusNPC;
class DriverStatus;
}  // namespace Game::Enemy

namespace Game::Vehicle {

class DrivableVehicle;

/// A seated figure that becomes a real character when it leaves the vehicle.
class DummyDriver : public Engine::Component {
public:
    static constexpr float CorpseFallAnimationLength = 1.7f;
    static constexpr float GetOutAlarmRange = 20;
    // Scales the direction passed to DropRagdoll, so a zero direction drops the body without a
    // push.
    static constexpr float DropForce = 20000;

    Engine::Ref<Engine::SceneObject> DriverModel;            ///< Template.
    Engine::Ref<Engine::SceneObject> DriverNPC;              ///< Template.
    Engine::Ref<Engine::SceneObject> DriverVehStatusPrefab;  ///< Template.
    Engine::Ref<Engine::AnimationGraph> drivingAnimator;
    float forceGetOutAnimationLength = 3;  ///< Seconds.
    float getOutAnimationLength = 2.8f;    ///< Seconds.

    // Cleared by InitDriver, so it speaks of the present figure.
    bool DriverDead = false;
    // Lives on the pooled hit box, so its health is read only while driverStatusGO is set.
    Engine::Ref<Game::Enemy::DriverStatus> DriverStatus;
    Engine::Event<> DummyExitEvent;  ///< Raised once, then cleared.

    // Turns false once the model has been handed back, though the character it became may live on.
    bool HaveDriver() const { return static_cast<bool>(initedDriverModel); }
    Engine::Ref<Engine::SceneObject> InitedDriverModel() const { return initedDriverModel; }
    Engine::Ref<Game::Enemy::BaseStatusNPC> InitedStatusNPC() const { return initedStatusNpc; }
    Engine::Ref<Game::Enemy::BaseNPC> InitNPC() const { return initedNpc; }
    void InitDriver(Engine::Ref<DrivableVehicle> vehicle);
    void DeInitDriver();
    void DeInitTrafficDriver();
    void DriverDie();
    // Does nothing without a seated model or once an exit has begun. The callback receives the
    // finished character at the very end, not when it is fetched.
    void InitOutOfVehicle(bool force, Engine::Ref<Game::Character::CharacterController::HitEntity> disturber,
                          bool isReplaceOnRagdoll = false,
                          std::function<void(Engine::Ref<Game::Enemy::BaseNPC>)> npcCreateCallback = {},
                          bool autoFindExitPoint = false);
    void DropRagdoll(Engine::Ref<Game::Character::CharacterController::HitEntity> disturber, Engine::Vec3 direction,
                     bool canWakeUp = true, bool isOnWater = false, float waterHight = 0);

    void WhenDisabled() override;

private:
    /// How the driver was asked to leave.
    struct Exit {
        // Takes precedence over FindsOwnWay.
        bool Forced = false;
        Engine::Ref<Game::Character::CharacterController::HitEntity> Disturber;
        // Concerns a living driver; a dead one ends as a ragdoll regardless.
        bool EndsAsRagdoll = false;
        bool FindsOwnWay = false;
        // May be empty, in which case nobody is told.
        std::function<void(Engine::Ref<Game::Enemy::BaseNPC>)> WhenOut;
    };

    void AttachHitBox();
    void FollowVehicleSmoothly();
    Engine::Routine Leave(Exit exit);
    Engine::Routine PlayExit(std::string trigger, std::string endMessage, Engine::Vec3 goal, float delay,
                             float seconds);
    Engine::Routine HandOverToCharacter();
    Engine::Routine Tumble();
    void FinishLeaving(const Exit& exit);
    void LeaveService();
    void SetBlocksEntry(bool blocks);

    // Whether this driver's share is in the vehicle's count of blocks, so that it is added and
    // taken off once.
    bool blocksEntry = false;
    // True from the start of the routine until the character has taken over; disabling the driver
    // in between undoes the exit.
    bool leaving = false;

    Engine::Ref<Engine::SceneObject> driverIdeal;
    Engine::Ref<Engine::SceneObject> initedDriverModel;
    Engine::Ref<Engine::SceneObject> driverStatusGO;
    // Not cleared when the model is returned, because the last steps of leaving still use it.
    Engine::Ref<DrivableVehicle> localDrivableVehicle;
    Engine::Ref<Game::Enemy::BaseStatusNPC> initedStatusNpc;
    Engine::Ref<Game::Enemy::BaseNPC> initedNpc;
    // Set when the driver is seated and cleared by whichever exit comes first.
    bool driverOnVehicle = false;
    int step = 0;  ///< How far leaving has got, 1 to 4.
};

}  // namespace Game::Vehicle
