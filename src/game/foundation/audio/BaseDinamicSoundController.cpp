/*
 * Sets the volume of the listed sources when enabled and again at each change of the sound
 * setting, until disabled.
 */
#include "game/foundation/audio/BaseDinamicSoundController.h"

#include "engine/audio/AudioSource.h"
#include "game/foundation/audio/SoundManager.h"

using Game::Managers::SoundManager;

void BaseDinamicSoundController::WhenEnabled() {
    SoundManager& sounds = SoundManager::instance();
    ApplyVolume(sounds.GetSoundValue());
    (IsInGameSound ? sounds.GameSoundChanged : sounds.SoundChanged).Add(this, &BaseDinamicSoundController::ApplyVolume);
}

void BaseDinamicSoundController::WhenDisabled() {
    // Clearing both events works even if IsInGameSound changed while enabled.
    SoundManager::instance().GameSoundChanged.RemoveAll(this);
    SoundManager::instance().SoundChanged.RemoveAll(this);
}

void BaseDinamicSoundController::ApplyVolume(float value) {
    // An effect of 0.5, sound 0.8 and music 0.5 give 0.2.
    const float musicFactor = IsMusicPlayer ? SoundManager::instance().GetMusicValue() : 1;
    for (const auto& source : sources) {
        if (source) source->Volume = VolumeEffect * value * musicFactor;
    }
}
