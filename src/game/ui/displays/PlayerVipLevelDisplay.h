/*
 * Binds the base class to the VipLvL counter, so InfoValue follows it.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/player/progress/PlayerInfoType.h"
#include "game/ui/displays/PlayerInfoDisplayBase.h"

namespace Game::UI {

/// The badge of the player's VIP level.
class PlayerVipLevelDisplay : public PlayerInfoDisplayBase {
public:
    Engine::Ref<Engine::Gui::Image> ImageLink;

protected:
    Game::Character::PlayerInfoType GetInfoType() const override { return Game::Character::PlayerInfoType::VipLvL; }
    // The base declares Display pure, so an override is required to create this class.
    void Display() override {}
};

}  // namespace Game::UI
