/*
 * Passes slider values on to the shared sound manager and to the input axes, and applies the
 * current ones once at the start.
 */
#include "game/foundation/audio/LocalSoundManager.h"

#include "engine/system/Text.h"
#include "game/foundation/audio/SoundManager.h"
#include "packages/input_map/Player.h"

using Game::Managers::SoundManager;

void LocalSoundManager::WhenStarted() {
    SetSoundVolume(SoundManager::instance().GetSoundValue());
    SetMusicVolume(SoundManager::instance().GetMusicValue());
    SetSensitivity(sensitivity);
}

void LocalSoundManager::SetSoundVolume(float value) {
    SoundManager::instance().SetSoundValue(value);
}

void LocalSoundManager::SetMusicVolume(float value) {
    SoundManager::instance().SetMusicValue(value);
}

void LocalSoundManager::SetSensitivity(float value) {
    constexpr float HighestSensitivity = 2;
    for (auto& axis : InputMap::Player::Main().Controller().Axes) {
        // A slider at 0.5 gives an axis sensitivity of 1 and at 1 gives 2; axes without Look in
        // the name keep theirs.
        if (Engine::Text::Contains(axis.Name, "Look")) axis.Sensitivity = HighestSensitivity * value;
    }
    sensitivity = value;
}
