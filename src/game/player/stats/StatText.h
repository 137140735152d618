#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/player/stats/CharacterStatDisplay.h"

namespace Game::Character::Stats {

/// Shows a stat as a number.
class StatText : public CharacterStatDisplay {
public:
    Engine::Ref<Engine::Gui::Label> text;

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;
};

}  // namespace Game::Character::Stats
