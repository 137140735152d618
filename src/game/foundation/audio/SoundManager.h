#pragma once

#include <utility>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Game::Managers {

/// The sound and music volumes with their mute flags.
class SoundManager {
public:
    /// Game sounds share the sound volume, but are muted on their own while play is paused.
    enum class SoundType { Sound, Music, GameSound };
    /// Carries the effective volume, which is 0 while muted.
    using ValueChanged = Engine::Event<float>;

    ValueChanged SoundChanged;
    ValueChanged GameSoundChanged;
    ValueChanged MusicChanged;

    static SoundManager& instance();
    static void PlaySoundAtPosition(Engine::Ref<Engine::AudioClip> clip, Engine::Vec3 position, SoundType type);

    float GetSoundValue() const;
    float GetMusicValue() const;
    float GetValueByType(SoundType type) const;
    void SetSoundValue(float value);
    void SetMusicValue(float value);
    void SetValueByType(float value, SoundType type);

    bool SoundMuted() const { return soundMuted; }
    bool GameSoundMuted() const { return gameSoundMuted; }
    bool MusicMuted() const { return musicMuted; }
    void SetSoundMuted(bool value);
    void SetGameSoundMuted(bool value);
    void SetMusicMuted(bool value);

    ValueChanged& ChangedByType(SoundType type);

    /// The listener, a method or a lambda, lasts as long as its owner.
    template <class T, class F>
    void AddValueChangeByType(SoundType type, T* owner, F listener) {
        ChangedByType(type).Add(owner, std::move(listener));
    }

    /// What listeners of that type last heard: the volume, or 0 while muted.
    float EffectiveValue(SoundType type) const;

private:
    SoundManager();

    bool soundMuted = false;
    bool gameSoundMuted = false;
    bool musicMuted = false;
    float soundValue = 1.0f;
    float musicValue = 1.0f;
};

}  // namespace Game::Managers
