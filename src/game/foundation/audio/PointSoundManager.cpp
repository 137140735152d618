/*
 * Turns requests by kind, name or clip into one-shot playback at a world position. The public
 * methods settle on a clip, a volume factor and a template, then pass them to Play, which borrows
 * a pooled source. SoundManager's game sound event keeps currentVolume up to date, so a volume
 * change reaches the sounds started after it.
 */
#include "game/foundation/audio/PointSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/foundation/audio/SoundManager.h"
#include "game/foundation/collections/ArrayExtension.h"
#include "game/foundation/pool/PoolManager.h"

namespace Game::GlobalComponent {

using namespace Engine;
using Managers::SoundManager;

Ref<PointSoundManager> PointSoundManager::Instance() {
    if (!instance) Log::Error("PointSoundManager is no initialized");
    return instance;
}

void PointSoundManager::WhenAwake() {
    // A later manager does not replace a live one.
    if (!instance) instance = this;
    // With Volume at 0.8 and a sound value of 0.5, currentVolume is 0.4.
    currentVolume = SoundManager::instance().GetSoundValue() * Volume;
    SoundManager::instance().GameSoundChanged.Add(this, [this](float value) { currentVolume = value * Volume; });
}

void PointSoundManager::WhenDestroyed() {
    // The listener captures this, so it must go with the component.
    SoundManager::instance().GameSoundChanged.RemoveAll(this);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, TypeOfSound type, float factorVolume) {
    const auto ofType =
        ArrayExtension::FindAll(AudioClips, [type](const AudioClipConfig& sound) { return sound.type == type; });
    // No clip of this kind leaves nothing to pick from.
    if (ofType.empty()) {
        Log::Error("Wrong type");
        return;
    }
    const AudioClipConfig& sound = Random::Pick(ofType);
    Play(position, sound.clip, sound.volume * factorVolume, sound.specificPointSound);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, Ref<AudioClip> clip, float soundVolume) {
    Play(position, clip, soundVolume, nullptr);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, const std::string& soundName) {
    const auto sound = std::ranges::find(AudioClips, soundName, &AudioClipConfig::name);
    if (sound == AudioClips.end()) {
        Log::Error("Wrong sound name");
        return;
    }
    Play(position, sound->clip, sound->volume, sound->specificPointSound);
}

void PointSoundManager::PlayCustomClipAtPoint(Vec3 position, Ref<AudioClip> clip, Ref<SceneObject> soundTemplate) {
    Play(position, clip, 1, soundTemplate);
}

void PointSoundManager::Play3DSoundOnPoint(Vec3 position, Ref<AudioClip> clip) {
    Play(position, clip, 1, SamplePointSound3D);
}

void PointSoundManager::Play(Vec3 position, Ref<AudioClip> clip, float volumeFactor, Ref<SceneObject> soundTemplate) {
    if (!clip) return;
    const auto pool = PoolManager::Instance();
    // A missing template falls back to pointSound.
    const auto source = pool->GetFromPool<AudioSource>(soundTemplate ? soundTemplate : pointSound, position);
    source->Clip = clip;
    source->Volume = currentVolume * volumeFactor;
    source->Play();
    // The delay equals the clip's length, so the source is not handed back mid-sound.
    pool->ReturnToPoolWithDelay(source, clip->Length());
}

}  // namespace Game::GlobalComponent
