/*
 * Subscribes to the counter chosen by GetInfoType and passes its values to the subclass's Display
 * through InfoValue.
 */
#include "game/ui/displays/PlayerInfoDisplayBase.h"

#include "game/player/progress/PlayerInfoManager.h"

namespace Game::UI {

using namespace Engine;
using Game::Character::PlayerInfoManager;

void PlayerInfoDisplayBase::OnChangeValue(int newValue) {
    InfoValue = newValue;
    Display();
}

void PlayerInfoDisplayBase::WhenStarted() {
    // The listener ends with this display.
    const auto counters = PlayerInfoManager::Instance();
    counters->AddOnValueChangedEvent(GetInfoType(), this, &PlayerInfoDisplayBase::OnChangeValue);
    // Shows the present value at once instead of waiting for the first change.
    OnChangeValue(counters->GetInfoValue(GetInfoType()));
}

}  // namespace Game::UI
