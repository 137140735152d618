#pragma once

#include "engine/core/Ref.h"
#include "game/combat/ammo/JointAmmoContainer.h"

namespace Game::Character::CharacterController {
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {

/// A reserve that can read the hero's stamina as its count.
class EnergyAmmoContainer : public JointAmmoContainer {
public:
    bool IsPlayer = false;

    int GetAmmoCount() const override;

    void WhenAwake() override;

private:
    Engine::Ref<Character::CharacterController::Player> staminaOwner;  ///< Whose stamina is read.
};

}  // namespace Game::Weapons
