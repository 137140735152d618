/*
 * Keeps the platform mode in one static value, filled from the component's field on loading, and
 * gives it to the input player one frame after the start.
 */
#include "game/controls/InputManager.h"

#include "packages/input_map/Player.h"

namespace Kr::Scripts {

using namespace Engine;

Scripts::PlatformMode InputManager::PlatformMode() {
    return platformMode;
}

void InputManager::SetPlatformMode(Scripts::PlatformMode mode) {
    platformMode = mode;
}

void InputManager::WhenLoaded() {
    SetPlatformMode(forcePlatformMode);
}

void InputManager::WhenStarted() {
    StartRoutine(LoadControllerMaps());
}

Routine InputManager::LoadControllerMaps() {
    co_await NextFrame();
    // The enum's number serves as the id, so reordering PlatformMode would change which map and
    // rules load.
    InputMap::Player::Main().LoadMouseMap(static_cast<int>(platformMode));
    InputMap::Player::Main().ApplyRuleSet(static_cast<int>(platformMode));
}

}  // namespace Kr::Scripts
