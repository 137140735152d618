/*
 * Plays a group of looping sounds around the player and fades them between a low and a high
 * volume. SetUp runs after a delay, takes a source per point from the pool and starts Detect,
 * which at intervals measures the distance and sets in muting which way to fade; EachFrame carries
 * out the fade. A sphere zone starts and stops by distance, a box zone by its trigger. IsPlaing
 * gates both the starts and the per-frame fade.
 */
#include "game/foundation/audio/AmbientSoundPoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/foundation/audio/ActivateOnTriggerStayHack.h"
#include "game/foundation/audio/SoundManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"

namespace Game::GlobalComponent {

using namespace Engine;
using Managers::SoundManager;

void AmbientSoundPoint::WhenStarted() {
    constexpr float SetUpDelay = 0.5f;  // Seconds, for the hero and the pool to be ready.
    ambiantSoundLayer = Layers::ByName(AmbiantSoundLayerName);
    currentVolume = SoundManager::instance().GetSoundValue();
    SoundManager::instance().GameSoundChanged.Add(this, &AmbientSoundPoint::soundChanged);
    CallLater(SetUpDelay, [this] { SetUp(); });
}

void AmbientSoundPoint::EachFrame() {
    if (IsPlaing) Mute(muting);
}

void AmbientSoundPoint::WhenDestroyed() {
    SoundManager::instance().GameSoundChanged.RemoveAll(this);
}

void AmbientSoundPoint::WhenTriggerEnters(Ref<Collider> /*other*/) {
    if (CurrZoneType == ZoneType::Box && !IsPlaing) StartSources();
}

void AmbientSoundPoint::WhenTriggerExits(Ref<Collider> /*other*/) {
    if (CurrZoneType != ZoneType::Box || !IsPlaing) return;
    // Cleared before the fade, so that EachFrame stops steering the volumes against SoftStop and a
    // new entry can start the sources again.
    IsPlaing = false;
    softStop = StartRoutine(SoftStop());
}

void AmbientSoundPoint::SetUp() {
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    if (interactions && interactions->Player()) player = interactions->Player()->Object();
    ambientSoundPoints = GetComponentsInChildren<AmbientSoundPoint>();
    if (ambiantSoundLayer >= 0) Object().SetLayer(ambiantSoundLayer);
    for (int index = 0; index < SizeOf(AmbientPoints); ++index) AddSource(AmbientPoints[index], index);
    if (CurrZoneType == ZoneType::Box) AddBoxTrigger();
    // Last, because a sphere zone may play its sources at the first check and a box zone needs its
    // trigger there.
    StartRoutine(Detect());
}

void AmbientSoundPoint::AddSource(AmbientPoint& point, int index) {
    const auto source = PoolManager::Instance()->GetFromPool<AudioSource>(AmbiantPointPrefab, Object().Position());
    source->Object().SetParent(Object());
    source->Object().SetName(fmt::format("{}_{}", Object().Name(), index));
    source->Clip = point.AmbientSound;
    source->Loop = true;
    source->Volume = point.MinVolume * currentVolume;
    source->MaxDistance = SwitchingDistance;
    point.AudioSource = source;
    point.CurrentVolume = point.MinVolume;
}

void AmbientSoundPoint::AddBoxTrigger() {
    BoxTrigger = Object().AddComponent<BoxCollider>([this](BoxCollider& box) {
        box.SetSize(BoxRect);
        box.SetTrigger(true);
    });
    Object().AddComponent<ActivateOnTriggerStayHack>();
    // The mean side serves as the radius: a box of 30, 10 and 20 m gives 20 m.
    SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
}

void AmbientSoundPoint::soundChanged(float value) {
    currentVolume = value;
    for (const AmbientPoint& point : AmbientPoints) {
        if (point.AudioSource) point.AudioSource->Volume = currentVolume * point.CurrentVolume;
    }
}

Routine AmbientSoundPoint::Detect() {
    while (true) {
        if (player) FollowDistance(Vec3::Distance(Object().Position(), player->Position()));
        muting = ShouldMute();
        co_await Seconds(DetectTimeOut);
    }
}

void AmbientSoundPoint::FollowDistance(float distance) {
    if (CurrZoneType == ZoneType::Box) {
        // The trigger is on just near the zone: with a switching distance of 20 m, below 40 m.
        BoxTrigger->SetEnabled(distance < SwitchingDistance + SwithOfset);
    } else if (distance < SwitchingDistance && !IsPlaing) {
        StartSources();
    } else if (distance > SwitchingDistance && IsPlaing) {
        StopSources();
    }
}

bool AmbientSoundPoint::ShouldMute() const {
    if (!player) return false;
    // With a switching distance of 10 m the fade down begins beyond 9 m, before a sphere zone
    // stops beyond 10 m.
    if (Vec3::Distance(Object().Position(), player->Position()) > MuteLerpSensitivity * SwitchingDistance) return true;
    // A playing zone among the children takes over, so this one goes quiet; this zone itself does
    // not count.
    return std::ranges::any_of(ambientSoundPoints,
                               [this](const auto& zone) { return zone && zone != this && zone->IsPlaing; });
}

bool AmbientSoundPoint::Mute(bool toLow) {
    // The easing only approaches its target, so arrival needs a margin.
    constexpr float Tolerance = 0.001f;
    for (AmbientPoint& point : AmbientPoints) {
        const float target = toLow ? point.MinVolume : point.MaxVolume;
        // Each step covers a share of the remaining gap: a 0.02 s frame gives 0.01, so 1.0 falls
        // to 0.99 on the way to 0.
        point.CurrentVolume = Math::Lerp(point.CurrentVolume, target, Time::Delta() * MuteLerpSpeed);
        const float volume = currentVolume * point.CurrentVolume;
        point.AudioSource->Volume = volume;
        if (toLow ? volume <= target + Tolerance : volume >= target - Tolerance) return true;
    }
    return false;
}

void AmbientSoundPoint::StartSources() {
    // A fade left from the last exit would otherwise end in StopSources and silence the restarted
    // sounds.
    softStop.Stop();
    for (const AmbientPoint& point : AmbientPoints) point.AudioSource->Play();
    IsPlaing = true;
}

void AmbientSoundPoint::StopSources() {
    for (const AmbientPoint& point : AmbientPoints) point.AudioSource->Stop();
    IsPlaing = false;
}

Routine AmbientSoundPoint::SoftStop() {
    while (!Mute(true)) co_await NextFrame();
    StopSources();
}

}  // namespace Game::GlobalComponent
