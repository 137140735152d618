/*
 * Declares the Mech kind of drivable vehicle and the points where its weapons are attached. The
 * gun controller is created from a prefab when a driver takes over, and other mech classes reach
 * it through GunController(), which can be null. Boarding and leaving play no animation of their
 * own.
 */
#pragma once

#include "game/vehicles/VehicleType.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Character::CharacterController {
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Mech {

class MechAnimationController;
class MechGunController;

/// The body of a walking machine.
class DrivableMech : public Game::Vehicle::DrivableVehicle {
public:
    Engine::Ref<Engine::SceneObject> GunControllerPrefab;
    Engine::Ref<MechAnimationController> AnimationController;
    Engine::Ref<Engine::SceneObject> rotatedPart;
    // The two lasers are mounted directly on these points.
    Engine::Ref<Engine::SceneObject> LasergunPoint1;
    Engine::Ref<Engine::SceneObject> LasergunPoint2;
    // Serves as the launcher's muzzle, while the launcher itself is mounted on this point's
    // parent, so the point must have one.
    Engine::Ref<Engine::SceneObject> LauncherPoint1;
    Engine::Ref<Engine::SceneObject> mainTarget;
    Engine::Ref<Engine::Collider> mainCollider;
    Engine::Ref<Engine::SceneObject> fixCameraTarget;
    Engine::Ref<Engine::SceneObject> testObject;

    Engine::Ref<MechGunController> GunController() const { return gunController; }
    // Only replaces the reference: it neither returns the former guns to the pool nor starts the
    // new ones.
    void SetGunController(Engine::Ref<MechGunController> value) { gunController = value; }
    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Mech; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    void Init() override;
    void DeInit() override;
    void Drive(Engine::Ref<Game::Character::CharacterController::Player> driver) override;
    void GetOut() override;
    void FreezeRotation(bool freeze);

private:
    void ReturnGuns();

    Engine::Ref<MechGunController> gunController;
};

}  // namespace Game::Mech
