/*
 * Redraws the level, the experience text and the bar whenever playerData reports a change. The
 * step to the next level comes from a power curve with two parameters from RemoteConfigControl.
 * Listening lasts from WhenEnabled to WhenDisabled.
 */
#include "game/ui/displays/PlayerInfoDisplayUI.h"

#include <cmath>

#include "engine/math/Math.h"
#include "engine/system/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/progress/PlayerDataVariable.h"
#include "game/services/config/RemoteConfigControl.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;

namespace {

float ExperienceToReach(int level) {
    return PlayerInfoDisplayUI::RoundUp(
        std::pow(static_cast<float>(level) / RemoteConfigControl::exp_math_x, RemoteConfigControl::exp_math_y));
}

}  // namespace

void PlayerInfoDisplayUI::UpdateView() {
    const auto& data = playerData->Value();
    // With exp_math_x 0.5 and exp_math_y 2, levels 4 and 5 give 64 and 100; if rounding leaves
    // these alone, the step is 36, and 9 points fill a quarter of the bar.
    const float needed = std::abs(ExperienceToReach(data.currentLevel + 1) - ExperienceToReach(data.currentLevel));
    // A flat curve gives a step of 0, which must not be divided by.
    expSlide->FillAmount = needed > 0 ? Math::Clamp01(data.currentExp / needed) : 0;
    exp->Text = Text::Format("{0}/{1}", Math::TruncateToInt(data.currentExp), Math::TruncateToInt(needed));
    level->Text = "Lvl " + std::to_string(data.currentLevel);
}

float PlayerInfoDisplayUI::RoundUp(float input) {
    return PlayerManager::RoundUp(input);
}

void PlayerInfoDisplayUI::WhenEnabled() {
    playerData->Add(this, &PlayerInfoDisplayUI::UpdateView);
    // The data may have changed while this was disabled.
    UpdateView();
}

void PlayerInfoDisplayUI::WhenDisabled() {
    if (playerData) playerData->RemoveAll(this);
}

}  // namespace Kr::Scripts
