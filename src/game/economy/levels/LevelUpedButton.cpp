/*
 * Keeps its object active only while the upgrade points are above zero, by listening for changes
 * to their number.
 */
#include "game/economy/levels/LevelUpedButton.h"

#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/progress/PlayerInfoType.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;

namespace Game::UI {

void LevelUpedButton::WhenAwake() {
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, this,
                                                          &LevelUpedButton::Activator);
    // Sets the first state from the current points, without waiting for a change.
    Activator(PlayerInfoManager::UpgradePoints());
}

void LevelUpedButton::Activator(int points) {
    Object().SetActive(points > 0);
}

}  // namespace Game::UI
