/*
 * Renders every sound and song to samples and checks that none clips and none is close to silence.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Music.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Content;

TEST(Sounds, EveryClipIsAudibleAndStaysInRange) {
    std::vector<Ref<AudioClip>> clips;
    // Counting up to Count covers a new enumerator without a change here.
    for (int sound = 0; sound < static_cast<int>(Sound::Count); ++sound) clips.push_back(SoundClip(Sound(sound)));
    for (int song = 0; song < static_cast<int>(Song::Count); ++song) clips.push_back(SongClip(Song(song)));

    for (const Ref<AudioClip>& clip : clips) {
        ASSERT_TRUE(clip) << "A sound has no recipe";
        const std::vector<float> samples = clip->Samples();
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1; }))
            << clip->AssetName();
        // A product of the samples with themselves sums their squares, which gives the root mean
        // square below. An empty clip yields 0 / 0, and NaN fails the comparison.
        const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.01) << clip->AssetName();
    }
}
