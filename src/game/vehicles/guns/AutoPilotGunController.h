#pragma once

#include "game/vehicles/guns/TurretGun.h"

namespace Game::Vehicle {

class Autopilot;

/// Aims and fires the gun of a tank that hunts the hero. Bind `Setup` and `DeInit` to the autopilot's two events.
class AutoPilotGunController : public TurretGun {
public:
    float rangeAttack = 225;  ///< Square metres.
    Engine::Ref<Autopilot> m_AutoPilot;

    void Setup();
    void MoveBarrel(Engine::Vec3 targetWorldPosition);
    void Shooting(Engine::Vec3 target);

    void EachStep() override;

private:
    float inputSteer = 0;
};

}  // namespace Game::Vehicle
