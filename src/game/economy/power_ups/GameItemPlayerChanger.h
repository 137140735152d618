#pragma once

#include "engine/math/Vec3.h"
#include "game/economy/power_ups/GameItemPowerUp.h"

namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Items {

/// A power-up that puts the player into another body.
class GameItemPlayerChanger : public GameItemPowerUp {
public:
    Engine::Ref<Character::CharacterController::Player> NewPlayerPrefab;
    Engine::Vec3 ModelSizeVector{1.0f, 2.0f, 1.0f};  ///< Metres of room that the body needs.

    bool CanBeEquiped() const override;
    void Activate() override;
    void Deactivate() override;
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

}  // namespace Game::Items
