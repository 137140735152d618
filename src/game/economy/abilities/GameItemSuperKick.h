/*
 * Declares the item that switches the hero's kick component together with its HUD button.
 */
#pragma once

#include "engine/Forward.h"
#include "game/economy/abilities/GameItemAbility.h"

namespace Game::Items {

/// The super kick.
class GameItemSuperKick : public GameItemAbility {
public:
    Engine::Ref<Engine::SceneObject> KickButton;

    void Enable() override;
    void Disable() override;
};

}  // namespace Game::Items
