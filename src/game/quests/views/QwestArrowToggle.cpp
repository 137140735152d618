/*
 * Stores the player's choice first and then, if a quest hub exists, has it refresh the arrow.
 */
#include "game/quests/views/QwestArrowToggle.h"

#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/QwestProfile.h"

namespace Game::GlobalComponent::Qwest {

void QwestArrowToggle::Toggle(bool isChecked) {
    QwestProfile::SetQwestArrow(isChecked);
    if (const auto hub = GameEventManager::Instance()) hub->RefreshQwestArrow();
}

}  // namespace Game::GlobalComponent::Qwest
