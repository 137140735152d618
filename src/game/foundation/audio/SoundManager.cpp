/*
 * Holds the one shared set of volumes, loads them from the profile on first use and writes each
 * change back. Sound and game sound share a volume but have separate mute flags, while music has
 * its own of both. The setters raise events with the effective volume and store the plain one, so
 * muting keeps the chosen level.
 */
#include "game/foundation/audio/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "game/foundation/save/BaseProfile.h"

namespace Game::Managers {

using namespace Engine;

SoundManager::SoundManager() : soundValue(BaseProfile::SoundVolume()), musicValue(BaseProfile::MusicVolume()) {}

SoundManager& SoundManager::instance() {
    static SoundManager manager;
    return manager;
}

void SoundManager::PlaySoundAtPosition(Ref<AudioClip> clip, Vec3 position, SoundType type) {
    Audio::PlayAtPoint(clip, position, instance().GetValueByType(type));
}

float SoundManager::GetSoundValue() const {
    return soundValue;
}

float SoundManager::GetMusicValue() const {
    return musicValue;
}

float SoundManager::GetValueByType(SoundType type) const {
    return type == SoundType::Music ? musicValue : soundValue;
}

float SoundManager::EffectiveValue(SoundType type) const {
    const bool isMuted = type == SoundType::Music ? musicMuted : type == SoundType::Sound ? soundMuted : gameSoundMuted;
    return isMuted ? 0 : GetValueByType(type);
}

void SoundManager::SetSoundValue(float value) {
    // Listeners run before soundValue is updated, so they should rely on the argument; the getters
    // still return the old volume.
    SoundChanged.Raise(soundMuted ? 0 : value);
    GameSoundChanged.Raise(gameSoundMuted ? 0 : value);
    soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    MusicChanged.Raise(musicMuted ? 0 : value);
    musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void SoundManager::SetValueByType(float value, SoundType type) {
    if (type == SoundType::Music) {
        SetMusicValue(value);
    } else {
        SetSoundValue(value);
    }
}

void SoundManager::SetSoundMuted(bool value) {
    soundMuted = value;
    // Setting the same volume again announces the new mute state: at 0.7, muting sends 0 to
    // SoundChanged while 0.7 stays stored, and unmuting sends 0.7.
    SetSoundValue(soundValue);
}

void SoundManager::SetGameSoundMuted(bool value) {
    gameSoundMuted = value;
    SetSoundValue(soundValue);
}

void SoundManager::SetMusicMuted(bool value) {
    musicMuted = value;
    SetMusicValue(musicValue);
}

SoundManager::ValueChanged& SoundManager::ChangedByType(SoundType type) {
    return type == SoundType::Music ? MusicChanged : type == SoundType::Sound ? SoundChanged : GameSoundChanged;
}

}  // namespace Game::Managers
