/*
 * Runs a radio that borrows the background music's audio source and cycles through stations.
 * EnableRadio must come first, since it fetches the source and chooses a station at random; after
 * that EachStep starts a new track when one ends, and EachFrame turns axis input into station
 * changes. A switch stores the old station's clock and play position, from which EnableStation
 * later works out how far its track would have got.
 */
#include "game/foundation/audio/RadioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/controls/Controls.h"
#include "game/foundation/audio/BackgroundMusic.h"
#include "game/foundation/audio/MusicList.h"
#include "game/ui/hud/InGameLogManager.h"

namespace Game::GlobalComponent {

using namespace Engine;

namespace {

/// Seconds at the end of a track into which the radio never tunes.
constexpr float TrackTail = 1.5f;

// Offsets with a meaning of their own.
constexpr float AtRandomPoint = 0;
// TurnClipFromPlace clamps this to 0; an offset of 0 itself already means a random point.
constexpr float AtBeginning = -1;

void PickOtherClip(RadioStation& station) {
    station.CurrentClipIndex = RadioManager::GetRandomIndex(0, SizeOf(station.AudioClips), station.CurrentClipIndex);
}

}  // namespace

int RadioManager::GetRandomIndex(int start, int end, int exclusion) {
    // With a single choice the loop below could never leave the exclusion.
    if (end - start <= 1) return 0;
    int index = exclusion;
    while (index == exclusion) index = Random::Range(start, end);
    return index;
}

void RadioManager::WhenAwake() {
    instance = this;
}

void RadioManager::EachStep() {
    if (isPlay && audioSource) NextClip();
}

void RadioManager::EachFrame() {
    if (!isPlay) return;
    const float input = Controls::GetAxis("Radio");
    // The station changes on release: the axis must return to 0 after being held, so one press
    // gives one switch.
    const float previous = std::exchange(prevRadioInput, input);
    if (input != 0) return;
    if (previous > 0) NextStation();
    if (previous < 0) PrevStation();
}

void RadioManager::EnableRadio() {
    if (BlockRadio) return;
    if (RadioPanel) RadioPanel->SetActive(true);
    isPlay = true;
    audioSource = BackgroundMusic::instance()->GetAudioSource();
    currentRadioIndex = Random::Range(0, m_Stations->Count());
    EnableStation();
}

void RadioManager::DisableRadio() {
    if (!isPlay) return;
    if (RadioPanel) RadioPanel->SetActive(false);
    isPlay = false;
    if (audioSource) audioSource->Stop();
}

void RadioManager::NextStation() {
    SwitchStation(1);
}

void RadioManager::PrevStation() {
    SwitchStation(-1);
}

RadioStation& RadioManager::Station() const {
    return m_Stations->Item(currentRadioIndex);
}

void RadioManager::SwitchStation(int step) {
    DisableStation();
    // Adding the count keeps the sum from going negative: with 3 stations, stepping back from 0
    // gives (0 - 1 + 3) % 3 = 2.
    currentRadioIndex = (currentRadioIndex + step + m_Stations->Count()) % m_Stations->Count();
    EnableStation();
}

void RadioManager::EnableStation() {
    RadioStation& station = Station();
    if (RadioLogoImage) RadioLogoImage->Sprite = station.LogoSprite;
    if (RadioNameText) RadioNameText->Text = station.Name;
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::RadioName, station.Name);
    if (station.AudioClips.empty()) {
        TurnClipFromPlace(0, true);
        return;
    }

    // A station left at 40 s and resumed 30 s later has reached 70 s. A 180 s track resumes there;
    // a 71 s track counts as over, since 71.5 exceeds its length, so another one starts at a
    // random point.
    const float reached = station.LastClipTime + Time::StepNow() - station.LastTime;
    const bool isStillOn = reached + TrackTail < station.AudioClips.at(station.CurrentClipIndex)->Length();
    if (!isStillOn || !station.StationEnabled) PickOtherClip(station);
    TurnClipFromPlace(isStillOn ? reached : AtRandomPoint, false);
    station.StationEnabled = true;
}

void RadioManager::DisableStation() {
    Station().LastTime = Time::StepNow();
    Station().LastClipTime = audioSource->PlayPosition();
}

void RadioManager::NextClip() {
    if (audioSource->IsPlaying() || Station().AudioClips.empty()) return;
    PickOtherClip(Station());
    TurnClipFromPlace(AtBeginning, false);
}

void RadioManager::TurnClipFromPlace(float timeOffset, bool isStop) {
    audioSource->Stop();
    if (isStop) return;
    audioSource->Clip = Station().AudioClips.at(Station().CurrentClipIndex);
    // A 180 s track gives 178.5; one shorter than the tail gives 0 rather than a negative limit.
    const float latest = std::max(audioSource->Clip->Length() - TrackTail, 0.0f);
    audioSource->SetPlayPosition(timeOffset == AtRandomPoint ? Random::Range(0.0f, latest)
                                                             : Math::Clamp(timeOffset, 0, latest));
    audioSource->Play();
}

}  // namespace Game::GlobalComponent
