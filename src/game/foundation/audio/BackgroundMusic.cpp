/*
 * Plays random clips one after another and keeps the enabled players in a stack whose last entry
 * is the current one. Enabling a player fades out the one it covers and fades itself in; disabling
 * it removes it and restores the volume of whichever is last then. A covered player is faded, not
 * stopped. The time quest clip loops in place of the random ones and blocks the radio until it is
 * stopped.
 */
#include "game/foundation/audio/BackgroundMusic.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Containers.h"
#include "engine/math/Random.h"
#include "game/foundation/audio/RadioManager.h"
#include "game/foundation/audio/SoundManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/tween/Tween.h"

using namespace Engine;
using Game::GlobalComponent::RadioManager;
using Game::Managers::SoundManager;

namespace {

constexpr float FadeOutSeconds = 0.3f;
constexpr float FadeInSeconds = 1.0f;

Ref<AudioSource> CurrentSource() {
    const auto current = BackgroundMusic::instance();
    return current ? current->GetAudioSource() : nullptr;
}

/// Ends any fade, which would otherwise undo the change.
void SetVolume(Ref<AudioSource> source, float volume) {
    Tween::StopTarget(source);
    source->Volume = volume;
}

bool PlayerSitsAtRadio() {
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->inVehicle) return false;
    const auto vehicle = interactions->LastDrivableVehicle();
    return vehicle && vehicle->VehicleSpecificPrefab && vehicle->VehicleSpecificPrefab->HasRadio;
}

}  // namespace

Ref<BackgroundMusic> BackgroundMusic::instance() {
    return instances.empty() ? nullptr : instances.back();
}

Ref<AudioSource> BackgroundMusic::GetAudioSource() {
    if (!_thisAudio) _thisAudio = GetComponent<AudioSource>();
    return _thisAudio;
}

void BackgroundMusic::WhenAwake() {
    SoundManager::instance().MusicChanged.Add(this, [this](float value) {
        if (_thisAudio) SetVolume(_thisAudio, MusicVolumeFactor * value);
    });
}

void BackgroundMusic::WhenEnabled() {
    // Read before push_back, while the last entry is still the player being covered.
    if (const auto covered = CurrentSource()) Tween::Volume(covered, 0, FadeOutSeconds);
    instances.push_back(this);
    playClips = true;
    SetVolume(GetAudioSource(), 0);
    _thisAudio->Play();
    Tween::Volume(_thisAudio, SoundManager::instance().GetMusicValue(), FadeInSeconds);
}

void BackgroundMusic::EachStep() {
    // A looping quest clip counts as playing, so no random clip replaces it.
    if (!playClips || _thisAudio->IsPlaying() || Clips.empty()) return;
    int index = Random::Range(0, SizeOf(Clips));
    // Avoids an immediate repeat: of three clips, 2 after 2 becomes (2 + 1) % 3 = 0. A single clip
    // does repeat.
    if (Clips[index] == _thisAudio->Clip) index = (index + 1) % SizeOf(Clips);
    _thisAudio->Clip = Clips[index];
    _thisAudio->Play();
}

void BackgroundMusic::WhenDisabled() {
    if (_thisAudio) _thisAudio->Stop();
    // Must come before CurrentSource, which would otherwise still find this player if it was the
    // last.
    RemoveFirst(instances, Ref(this));
    if (const auto uncovered = CurrentSource()) {
        SetVolume(uncovered, SoundManager::instance().EffectiveValue(SoundManager::SoundType::Music));
    }
}

void BackgroundMusic::PlayTimeQuestClip() {
    if (const auto radio = RadioManager::Instance()) {
        radio->DisableRadio();
        radio->BlockRadio = true;
    }
    const auto source = GetAudioSource();
    source->Clip = TimeQuestClip;
    source->Loop = true;
    if (!source->IsPlaying()) source->Play();
}

void BackgroundMusic::StopTimeQuestClip() {
    // Once the source is silent, EachStep can pick a random clip again.
    GetAudioSource()->Stop();
    _thisAudio->Loop = false;
    if (const auto radio = RadioManager::Instance()) {
        radio->BlockRadio = false;
        // The radio comes back only for a player in a vehicle that has one.
        if (PlayerSitsAtRadio()) radio->EnableRadio();
    }
}
