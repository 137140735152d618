/*
 * Ties the base class to the Experience counter and redraws whenever that counter reports a
 * change.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/player/progress/PlayerInfoType.h"
#include "game/ui/displays/PlayerInfoDisplayBase.h"

namespace Game::UI {

/// Shows the experience gathered towards the next level.
class PlayerExperienceDisplay : public PlayerInfoDisplayBase {
public:
    // Either link may be left empty; Display then updates just the other.
    Engine::Ref<Engine::Gui::Slider> SliderLink;
    Engine::Ref<Engine::Gui::Label> TextLink;

protected:
    Game::Character::PlayerInfoType GetInfoType() const override { return Game::Character::PlayerInfoType::Experience; }
    void Display() override;
};

}  // namespace Game::UI
