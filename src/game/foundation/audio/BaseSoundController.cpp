/*
 * Subscribes the object's own audio source to the sound setting and scales it by the effect and,
 * for music, by the music volume.
 */
#include "game/foundation/audio/BaseSoundController.h"

#include "engine/audio/AudioSource.h"
#include "game/foundation/audio/SoundManager.h"

using Game::Managers::SoundManager;

void BaseSoundController::WhenAwake() {
    const auto source = GetComponent<Engine::AudioSource>();
    if (!source) return;
    const auto apply = [this, source](float value) {
        // Checked at each call, because the handler also runs long after WhenAwake found the
        // source.
        if (source)
            source->Volume = VolumeEffect * value * (IsMusicPlayer ? SoundManager::instance().GetMusicValue() : 1);
    };
    SoundManager& sounds = SoundManager::instance();
    apply(sounds.GetSoundValue());
    (IsInGameSound ? sounds.GameSoundChanged : sounds.SoundChanged).Add(this, apply);
}
