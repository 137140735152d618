/*
 * Checks that what the player hears follows the stored volume settings and the pause of the game.
 * The sound test sets the volume first, spawns a pooled one-shot player and an ambience zone, and
 * then reads their audio sources after each change. The music test lets a second track cover the
 * first and then uncovers it. The last test expects a failed screenshot to log no success.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/foundation/audio/AmbientSoundPoint.h"
#include "game/foundation/audio/BackgroundMusic.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/audio/SoundManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/settings/GameplayUtils.h"

#include "support/EngineTest.h"

using namespace Engine;
using namespace Game::GlobalComponent;
using Game::Managers::SoundManager;

namespace {

using Sound = Testing::EngineTest;

TEST_F(Sound, OneShotsAndAmbienceFollowTheVolumeFromZeroAndThroughAPause) {
    // Zero is set before anything spawns, so the later volumes cannot come from scaling the
    // current one, which would stay at zero.
    SoundManager::instance().SetSoundValue(0);
    Spawn<PoolManager>();
    const auto sounds = Spawn<PointSoundManager>([](PointSoundManager& manager) {
        manager.Volume = 0.8f;
        manager.pointSound = SceneObject::CreateTemplate("Point")->AddComponent<AudioSource>()->Object();
    });
    const auto zone = Spawn<AmbientSoundPoint>([](AmbientSoundPoint& ambience) {
        ambience.AmbiantPointPrefab = SceneObject::CreateTemplate("Loop")->AddComponent<AudioSource>()->Object();
        ambience.AmbientPoints = {{.Name = "Wind",
                                   .AmbientSound = AudioClip::Create("Wind", 1, [](auto) {}),
                                   .MaxVolume = 1,
                                   .MinVolume = 0.5f}};
    });
    RunSeconds(0.6f);
    const auto ambientVolume = [&] { return zone->AmbientPoints.at(0).AudioSource->Volume; };
    EXPECT_EQ(ambientVolume(), 0);
    // Each call plays a new beep and finds its source by clip name. The source goes back to the
    // pool, so the next call does not find an old beep.
    const auto heardVolume = [&] {
        sounds->PlaySoundAtPoint({}, AudioClip::Create("Beep", 1, [](auto) {}));
        const auto playing = FindAllInScenes<AudioSource>();
        const auto source = *std::ranges::find(playing, "Beep", [](const auto& one) { return one->Clip->AssetName(); });
        PoolManager::Instance()->ReturnToPool(source);
        return source->Volume;
    };
    SoundManager::instance().SetSoundValue(0.5f);
    // The manager's 0.8 times the player's 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(heardVolume(), 0.4f);
    // The ambience plays at its MinVolume here: 0.5 times 0.5 is 0.25.
    EXPECT_FLOAT_EQ(ambientVolume(), 0.25f);
    GameplayUtils::PauseGame();
    EXPECT_EQ(heardVolume(), 0);
    EXPECT_EQ(ambientVolume(), 0);
    GameplayUtils::ResumeGame();
    EXPECT_FLOAT_EQ(heardVolume(), 0.4f);
    EXPECT_FLOAT_EQ(ambientVolume(), 0.25f);
}

TEST_F(Sound, UncoveredMusicReturnsAtThePlayersVolume) {
    const auto startMusic = [this] { return Spawn<AudioSource>()->Object().AddComponent<BackgroundMusic>(); };
    SoundManager::instance().SetMusicValue(0.3f);
    const auto first = startMusic();
    RunSeconds(2);
    // Disabling the second track is what uncovers the first, which then needs time to fade back to
    // 0.3.
    startMusic()->SetEnabled(false);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(first->GetAudioSource()->Volume, 0.3f);
}

using Screenshot = Testing::EngineTest;

TEST_F(Screenshot, IsNotReportedAsSavedWhenItFails) {
    ExpectError("could not be saved");
    GameplayUtils::PerformScreenshot();
    RunFrames(2);
    EXPECT_FALSE(WasLogged("Screenshot saved"));
}

}  // namespace
