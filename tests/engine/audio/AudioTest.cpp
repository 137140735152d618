/*
 * Plays a generated tone and checks timing, direction, distance and volume. Tests of timing run
 * without a device and read the play position; tests of loudness open a loopback first and record
 * what each ear gets.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class AudioTest : public Testing::EngineTest {
protected:
    // Closes the loopback so that the next test starts without a device.
    ~AudioTest() override { Audio::CloseDevice(); }

    /// The loudness of the left and the right ear, once changes of gain have settled.
    Vec2 Listen() {
        RunFrames();
        Audio::Record(0.1f);
        const std::vector<float> samples = Audio::Record(0.1f);
        Vec2 peak;
        // Samples alternate between left and right, hence the step of two.
        for (size_t i = 0; i < samples.size(); i += 2)
            peak = {std::max(peak.x, samples[i]), std::max(peak.y, samples[i + 1])};
        return peak;
    }

    // Counts how often the clip is rendered: not at all without a device, and once however long it
    // is heard.
    int generated = 0;
    Ref<AudioSource> source = Spawn<AudioSource>([this](AudioSource& each) {
        each.Clip = AudioClip::Create("Tone", 1, [this](std::span<float> samples) {
            ++generated;
            for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.2f * static_cast<float>(i));
        });
    });
};

TEST_F(AudioTest, KeepsTimeWithoutADeviceAlsoWhilePaused) {
    Time::SetScale(0);
    source->Pitch = 2;
    source->Play();
    RunSeconds(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    // At double pitch 0.4 seconds play 0.8 of the one-second tone, even at time scale 0. After 0.6
    // seconds the position would be 1.2, so the source has stopped.
    EXPECT_NEAR(source->PlayPosition(), 0.8f, 0.05f);
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(generated, 0);
}

TEST_F(AudioTest, WaitsForItsStartLoopsAndEndsWithItsObject) {
    source->Loop = true;
    source->SetPlayPosition(0.5f);
    source->PlayAt(Audio::Clock() + 1);
    RunSeconds(0.9f);
    // A source that waits for its start counts as playing, but its position stands still.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlayPosition(), 0.5f);
    RunSeconds(0.9f);
    // Of 1.8 seconds 0.8 were heard: 0.5 + 0.8 = 1.3, which wraps round to 0.3.
    EXPECT_NEAR(source->PlayPosition(), 0.3f, 0.05f);
    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, IsHeardOnItsOwnSideAndFadesWithDistance) {
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto listener = Spawn<AudioListener>();
    source->Spatial = source->Loop = true;
    source->Object().SetPosition({3, 0, 0});
    source->Play();
    const Vec2 toTheRight = Listen();
    EXPECT_GT(toTheRight.y, std::max(0.2f, 3 * toTheRight.x));

    // Facing the other way, the listener has the same source on the left.
    listener->Object().SetEuler({0, 180, 0});
    const Vec2 turned = Listen();
    EXPECT_GT(turned.x, 3 * turned.y);

    source->Object().SetPosition({30, 0, 0});
    EXPECT_LT(Listen().x, turned.x / 2);
    source->Object().SetPosition({source->MaxDistance, 0, 0});
    EXPECT_LT(Listen().x, 0.001f);
    EXPECT_EQ(generated, 1);
}

TEST_F(AudioTest, TheListenerVolumeSilencesWithoutStopping) {
    ASSERT_TRUE(Audio::OpenLoopback());
    source->PlayOneShot(source->Clip);
    Audio::SetListenerVolume(0);
    EXPECT_LT(Listen().x, 0.001f);
    Audio::SetListenerVolume(1);
    // The two calls record 0.4 seconds, so the one-second shot still sounds if silence did not
    // stop it.
    EXPECT_GT(Listen().x, 0.1f);
}

}  // namespace
