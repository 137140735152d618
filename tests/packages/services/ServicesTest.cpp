/*
 * Plays through ads, consent, remote values and the analytics report as a game would meet them,
 * with scripted outcomes in place of a real network or viewer. The fixture stops the clock, starts
 * mediation and lets the full-screen ads' events write words into one shared string, so a single
 * comparison checks both which events came and in what order. Results arrive over frames, so each
 * step is followed by running some before anything is expected. The remote value and report tests
 * first open a temporary user folder, because the files they write and read lie there.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/ui/Rectangle.h"
#include "packages/services/AdCard.h"
#include "packages/services/Analytics.h"
#include "packages/services/AppOpenAds.h"
#include "packages/services/Consent.h"
#include "packages/services/Outcomes.h"
#include "packages/services/RemoteConfig.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Services;
namespace fs = std::filesystem;

namespace {

class ServicesTest : public Testing::EngineTest {
protected:
    ServicesTest() {
        // With the time scale at zero from the start, ads and forms have to work while the game's
        // clock stands still.
        Time::SetScale(0);
        Mediation::Initialize("key");
        for (FullScreenAds* ads : {&Mediation::Interstitial(), &Mediation::Rewarded()}) {
            ads->Displayed.Add([this] { story += "displayed "; });
            ads->DisplayFailed.Add([this] { story += "failed "; });
            ads->RewardEarned.Add([this] { story += "reward "; });
            ads->Hidden.Add([this] { story += "hidden "; });
        }
    }

    // The frame between the two calls lets the load finish, or fail, before the ad is asked for;
    // the two after Show let its events arrive.
    void LoadAndShow(FullScreenAds& ads) {
        ads.Load("unit");
        RunFrames();
        ads.Show("unit");
        RunFrames(2);
    }

    // Touches the screen point of the button's local origin. Both ends of the touch are posted
    // before a frame runs, and the frames after them let the press take effect.
    void Tap(const std::string& buttonName) {
        const Vec2 point = Gui::Rectangle::Of(SceneObject::Find(buttonName))->LocalToScreen({});
        Input::PostTouch(0, TouchPhase::Began, point);
        Input::PostTouch(0, TouchPhase::Ended, point);
        RunFrames(4);
    }

    std::string story;
};

TEST_F(ServicesTest, AnInterstitialHoldsTheGameUntilItsCountdownEndsAndItIsClosed) {
    LoadAndShow(Mediation::Interstitial());
    // The clock has to be able to run here, or finding it unmoved below would say nothing about
    // the ad holding it.
    Time::SetScale(1);
    const float shownAt = Time::Now();
    // This tap comes before the countdown is over and must do nothing: the story still reads
    // "displayed " after the full wait.
    Tap("Close");
    RunSeconds(AdCard::PlainSeconds);
    EXPECT_EQ(story, "displayed ");
    EXPECT_EQ(Time::Now(), shownAt);
    EXPECT_TRUE(Application::IsPaused());

    Tap("Close");
    EXPECT_EQ(story, "displayed hidden ");
    EXPECT_GT(Time::Now(), shownAt);
    EXPECT_FALSE(Application::IsPaused() || Input::IsTyping());
}

TEST_F(ServicesTest, OnlyAWatchedVideoIsRewarded) {
    LoadAndShow(Mediation::Rewarded());
    // Closed at once, the first video adds "displayed hidden " without a reward. The second runs
    // its full time and is then closed with the Enter key, so "reward " comes before its "hidden
    // ".
    Tap("Close");
    LoadAndShow(Mediation::Rewarded());
    RunSeconds(AdCard::RewardedSeconds);
    Input::PostKey(Key::Enter, true);
    Input::PostKey(Key::Enter, false);
    RunFrames(2);
    EXPECT_EQ(story, "displayed hidden displayed reward hidden ");
}

TEST_F(ServicesTest, AnAdThatCannotBeShownFails) {
    Script().AdLoadFails = true;
    LoadAndShow(Mediation::Interstitial());
    // Assigning a whole new script also takes back the load failure set above, so this time the ad
    // loads and fails only when displayed.
    Script() = {.AdDisplayFails = true};
    LoadAndShow(Mediation::Interstitial());
    EXPECT_FALSE(Time::IsHeld());

    Script() = {};
    // The app-open ad shows itself as soon as it has loaded, so it is already up when the rewarded
    // ad asks for the screen. That one is refused and adds the third "failed ".
    AppOpenAds::Load("unit", [this](const std::shared_ptr<AppOpenAd>& ad, const auto&) {
        ad->Closed.Add([this] { story += "closed"; });
        ad->Show();
    });
    LoadAndShow(Mediation::Rewarded());
    // The viewer skips only from here on; set earlier, the app-open ad would have closed before it
    // could stand in the rewarded one's way.
    Script().Viewer = Outcomes::AdViewer::SkipsAtOnce;
    RunFrames();
    EXPECT_EQ(story, "failed failed failed closed");
}

TEST_F(ServicesTest, ConsentIsAskedOnce) {
    const auto ask = [this] {
        Consent::ShowFormIfRequired([this](const auto&) { story += Consent::CanRequestAds() ? "yes " : "no "; });
        RunFrames(2);
    };
    // The first call leaves the form open and its callback waiting, hence the empty story. Tapping
    // Allow answers it, and the second call answers without a tap.
    ask();
    EXPECT_EQ(story, "");
    Tap("Allow");
    ask();
    EXPECT_EQ(story, "yes yes ");
    EXPECT_FALSE(Time::IsHeld());
}

TEST_F(ServicesTest, RemoteValuesOverrideDefaultsAndAMalformedFileIsAFailedFetch) {
    Application::OpenUserFolder(TempFolder());
    const auto fetch = [this](const char* text) {
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before Fetch reads it.
        std::ofstream(Application::UserFolder() / RemoteConfig::FileName) << text;
        RemoteConfig::Fetch([](FetchEnd) { RemoteConfig::Activate(); });
        RunFrames();
        return RemoteConfig::LastFetch().Status;
    };
    RemoteConfig::SetDefaults({{"interval", 20.0}, {"unfetched", 6.0}, {"word", 1.0}});
    EXPECT_EQ(fetch(R"({"interval": 30.9, "huge": 1e300, "word": "soon"})"), FetchInfo::Result::Success);
    // The last text holds a usable interval beside a nested object, yet the fetch fails as a
    // whole. That 30 is still read afterwards shows that a failed fetch leaves the earlier values
    // in force.
    for (const char* bad : {"", "[1]", R"({"interval": 1)", R"({"interval": 1, "x": {}})"}) {
        EXPECT_EQ(fetch(bad), FetchInfo::Result::Failure) << bad;
    }
    // 30.9 loses its fraction, a key that was not fetched and one that holds a word keep their
    // defaults, and 1e300 is held to the largest int.
    EXPECT_EQ(RemoteConfig::GetInt("interval"), 30);
    EXPECT_EQ(RemoteConfig::GetInt("unfetched"), 6);
    EXPECT_EQ(RemoteConfig::GetInt("word"), 1);
    EXPECT_EQ(RemoteConfig::GetInt("huge"), std::numeric_limits<int>::max());
}

TEST_F(ServicesTest, TheReportFileKeepsItsNewestLinesWithinItsLimit) {
    Application::OpenUserFolder(TempFolder());
    const fs::path path = Application::UserFolder() / ReportLog::FileName;
    // Thirty lines of over a tenth of the limit come to about three times what the file may hold,
    // so it must be cut along the way.
    for (int count = 0; count < 30; ++count) {
        Analytics::LogEvent("padding",
                            {{"text", std::string(ReportLog::FileLimit / 10, 'x')}, {"count", std::to_string(count)}});
        EXPECT_LE(fs::file_size(path), ReportLog::FileLimit);
    }
    Analytics::LogEvent("cash", {{"type", "_in\n"}, {"value", 2.5}});
    const std::string lines = Application::ReadFile(path).value();
    EXPECT_LE(lines.size(), ReportLog::FileLimit);
    // In a raw string \n is a backslash and an n: the line break inside the value has to be
    // escaped, or it would split the report in two.
    EXPECT_TRUE(lines.ends_with(R"("name":"cash","parameters":{"type":"_in\n","value":2.5}})"
                                "\n"));
    // Whole lines only, the oldest gone and those just before the last kept, in one file.
    EXPECT_TRUE(lines.starts_with(R"({"time":)"));
    EXPECT_EQ(lines.find(R"("count":"0")"), std::string::npos);
    EXPECT_NE(lines.find(R"("count":"29")"), std::string::npos);
    EXPECT_NE(lines.find(R"("count":"27")"), std::string::npos);
    EXPECT_FALSE(fs::exists(path.string() + ".old"));
    EXPECT_FALSE(fs::exists(path.string() + ".new"));
}

TEST_F(ServicesTest, AHugeOrDamagedReportFileIsCutToItsNewestLinesAndNothingBesideItIsTouched) {
    Application::OpenUserFolder(TempFolder());
    const fs::path path = Application::UserFolder() / ReportLog::FileName;
    const fs::path neighbour = Application::UserFolder() / "kept.txt";
    std::ofstream(neighbour) << "mine";
    // Four gigabytes that hold no disk, ending in a broken line and a last whole one.
    std::ofstream(path, std::ios::binary) << "";
    fs::resize_file(path, std::uintmax_t{4} << 30);
    {
        // Opening for both reading and writing keeps the file's length; writing alone would empty
        // it.
        std::ofstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        // The text takes 43 of these 64 bytes, so 21 zeros still follow the last whole line.
        file.seekp(-64, std::ios::end);
        file << std::string(20, '\xff') << "{\"broken\": \n"
             << R"({"last":1})" << '\n';
    }
    Analytics::LogEvent("cash", {{"value", 2.5}});
    const std::string lines = Application::ReadFile(path).value();
    EXPECT_LE(lines.size(), ReportLog::FileLimit);
    EXPECT_TRUE(lines.ends_with(R"("name":"cash","parameters":{"value":2.5}})"
                                "\n"));
    // Only whole lines are kept: the zeros and the broken line are gone, the last whole line stays.
    EXPECT_TRUE(lines.starts_with(R"({"last":1})"
                                  "\n"))
        << lines.substr(0, 40);
    EXPECT_EQ(Application::ReadFile(neighbour), "mine");
    EXPECT_FALSE(fs::exists(path.string() + ".new"));
}

}  // namespace
