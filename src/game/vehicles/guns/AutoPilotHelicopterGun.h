/*
 * Links an autopilot to the guns of its helicopter. Setup and DeInit open and close the link, Init
 * is the step that takes an explicit vehicle and driver, and EachStep acts only in between, while
 * the autopilot is on duty.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Vehicle {

class Autopilot;
class DrivableHelicopter;
class HelicopterGunController;

/// Fires the guns of a helicopter that hunts the hero.
class AutoPilotHelicopterGun : public Engine::Component {
public:
    float rangeAttack = 225;  ///< Metres.
    Engine::Ref<Autopilot> m_AutoPilot;

    Engine::Ref<HelicopterGunController> GunController() const { return gunController; }
    // Replaces the reference only; isInit is untouched, so this alone does not start the shooting.
    void SetGunController(Engine::Ref<HelicopterGunController> value) { gunController = value; }
    Engine::Ref<Engine::SceneObject> Rocketgun() const { return rocketgun; }
    void SetRocketgun(Engine::Ref<Engine::SceneObject> value) { rocketgun = value; }
    Engine::Ref<Engine::SceneObject> MiniGun() const { return miniGun; }
    void SetMiniGun(Engine::Ref<Engine::SceneObject> value) { miniGun = value; }
    void Setup();
    void Init(Engine::Ref<DrivableHelicopter> vehicle,
              Engine::Ref<Game::Character::CharacterController::HitEntity> driver);
    void DeInit();
    void Shooting(Engine::Vec3 target);

    void EachStep() override;

private:
    bool isInit = false;
    Engine::Ref<HelicopterGunController> gunController;
    Engine::Ref<Engine::SceneObject> rocketgun;
    Engine::Ref<Engine::SceneObject> miniGun;
    // Kept so that DeInit can check that the helicopter still holds these guns before pooling
    // them.
    Engine::Ref<DrivableHelicopter> helicopter;
};

}  // namespace Game::Vehicle
