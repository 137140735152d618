/*
 * Shows InfoValue against the experience LevelManager asks for, as text and on a slider.
 */
#include "game/ui/displays/PlayerExperienceDisplay.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/library/StringsUtility.h"
#include "game/player/progress/LevelManager.h"

namespace Game::UI {

using namespace Engine;
using Game::Character::Stats::LevelManager;

void PlayerExperienceDisplay::Display() {
    const int needed = LevelManager::Instance()->ExpForNextLevel;
    if (TextLink) TextLink->Text = StringsUtility::FormatNumber(InfoValue) + "/" + StringsUtility::FormatNumber(needed);
    if (SliderLink) {
        // The range goes in before the value, so the value is set against the current level's
        // need.
        SliderLink->SetMax(static_cast<float>(needed));
        SliderLink->SetValue(static_cast<float>(InfoValue));
    }
}

}  // namespace Game::UI
