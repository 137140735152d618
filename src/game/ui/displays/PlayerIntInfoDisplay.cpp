/*
 * Writes the chosen counter after a prefix, raises OnMax at the counter's maximum and registers a
 * money display as the shared LastPlayerIntInfoDisplay.
 */
#include "game/ui/displays/PlayerIntInfoDisplay.h"

#include "engine/ui/Label.h"
#include "game/foundation/library/StringsUtility.h"
#include "game/player/progress/PlayerInfoManager.h"

namespace Game::UI {

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;

void PlayerIntInfoDisplay::Hack() {
    constexpr int DebugMoney = 1'000'000;
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, DebugMoney);
}

void PlayerIntInfoDisplay::Display() {
    TextLink->Text = m_Prefix + StringsUtility::FormatNumber(InfoValue);
    // Raised on each redraw at the maximum, including the first one when the display starts.
    if (InfoValue == PlayerInfoManager::Instance()->GetMaxValue(InfoType)) OnMax.Raise();
}

void PlayerIntInfoDisplay::WhenEnabled() {
    if (InfoType == PlayerInfoType::Money) LastPlayerIntInfoDisplay = this;
}

}  // namespace Game::UI
