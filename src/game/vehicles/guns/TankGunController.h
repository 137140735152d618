#pragma once

#include "game/vehicles/guns/TurretGun.h"

namespace Game::Vehicle {

/// Aims and fires a tank's gun for the player.
class TankGunController : public TurretGun {
public:
    static constexpr const char* ShootStateName = "Fire";

    Engine::Ref<Engine::AudioSource> AudioSource;

    void Init(Engine::Ref<DrivableTank> tank,
              Engine::Ref<Game::Character::CharacterController::HitEntity> driver) override;

    void EachFrame() override;
    void EachStep() override;

private:
    bool IsPowered() const;
    void AimTurret();
};

}  // namespace Game::Vehicle
