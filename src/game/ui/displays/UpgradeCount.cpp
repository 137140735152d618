/*
 * Turns one counter into badge text and asks for the badge only above zero.
 */
#include "game/ui/displays/UpgradeCount.h"

#include "game/player/progress/PlayerInfoManager.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;

bool UpgradeCount::NeedShow() {
    return Count() > 0;
}

std::string UpgradeCount::GetValue() {
    return std::to_string(Count());
}

int UpgradeCount::Count() {
    if (!manager) manager = PlayerInfoManager::Instance();
    // Without a manager the count is 0, and the next call looks for one again.
    return manager ? manager->GetInfoValue(InfoType) : 0;
}
