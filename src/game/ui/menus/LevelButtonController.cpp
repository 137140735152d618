/*
 * Fills a level's button from its progress and reports a tap through a stored callback.
 */
#include "game/ui/menus/LevelButtonController.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using namespace Engine;

void LevelButtonController::Init(LevelSelected levelSelected, const LevelInfo& levelInfo, int level) {
    _levelSelected = std::move(levelSelected);
    _levelInfo = levelInfo;
    _level = level;
    if (levelInfo.IsAvailable()) {
        // The smaller number wins: 5 stars with 3 objects light 3. Stars are switched on but not
        // off here, so they should start inactive.
        for (int star = 0; star < std::min(levelInfo.StarsCount(), SizeOf(Stars)); ++star) Stars[star]->SetActive(true);
    } else {
        Button->Interactable = false;
    }
    LevelText->Text = std::to_string(level);
}

void LevelButtonController::SelectLevel() {
    if (_levelSelected) _levelSelected(_level);
}
