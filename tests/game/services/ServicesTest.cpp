/*
 * Runs ads, consent, remote config and analytics against scripted outcomes. A test sets the
 * answers in Script, spawns the services through Start, lets time pass and then checks the
 * callbacks, the stored values or the report log. Outcomes that are read at start-up, such as the
 * consent, have to be set before the spawning; the viewer's behaviour and display failures can be
 * changed between requests. Simulated time must be run after most requests, as their answers do
 * not come at once.
 */
#include "engine/audio/Audio.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/updates/ManagerUpdateDispatcher.h"
#include "game/services/ads/AdsConsentController.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AppOpenAdsManager.h"
#include "game/services/analytics/AppEventTracker.h"
#include "game/services/analytics/Manager.h"
#include "game/services/analytics/TrackerController.h"
#include "game/services/config/RemoteConfigControl.h"
#include "packages/services/Outcomes.h"
#include "packages/services/ReportLog.h"
#include "support/EngineTest.h"

using namespace Engine;
using Services::Outcomes;
using Services::Script;

namespace {

class GameServices : public Testing::EngineTest {
protected:
    // Brings up the services in a fixed order and waits for their answers. It also fills `ads`, so
    // a test that shows ads has to call it first. A fetch outcome or a cached value has to be set
    // before the call.
    void Start(Outcomes::ConsentAnswer consent = Outcomes::ConsentAnswer::Accept) {
        Script().Consent = consent;
        Script().Viewer = Outcomes::AdViewer::WatchesAtOnce;
        Spawn<Kr::Scripts::ManagerUpdateDispatcher>();
        Spawn<Manager>();
        Spawn<Analytics::TrackerController>();
        Spawn<RemoteConfigControl>();
        ads = Spawn<AdsManager>();
        ads->Object().AddComponent<AppOpenAdsManager>();
        const auto consentFlow = Spawn<AdsConsentController>();
        RunSeconds(2);
        // Ends what the consent flow still has running, so that it does not act during the test
        // itself.
        consentFlow->StopAllRoutines();
    }

    int RewardsForOneVideo() {
        // The counter is shared with the callback, so a reward that came after this function had
        // returned would still write to a live object.
        const auto paid = std::make_shared<int>(0);
        ads->ShowRewardVideo([paid] { ++*paid; }, "RW_Test");
        RunSeconds(2);
        return *paid;
    }

    static auto CountReports(const std::string& name) {
        return std::ranges::count(Services::ReportLog::Recent(), name, &Services::Report::Name);
    }

    Ref<AdsManager> ads;
};

TEST_F(GameServices, OnlyAWatchedVideoPays) {
    Start();
    EXPECT_EQ(RewardsForOneVideo(), 1);
    Script().Viewer = Outcomes::AdViewer::SkipsAtOnce;
    EXPECT_EQ(RewardsForOneVideo(), 0);
    // The script still says that the viewer skips; now the ad does not even get on screen.
    Script().AdDisplayFails = true;
    EXPECT_EQ(RewardsForOneVideo(), 0);
    // The sound must be back at full volume after the videos, including the one that failed to
    // show.
    EXPECT_EQ(Audio::ListenerVolume(), 1);
}

TEST_F(GameServices, AnInterstitialAlwaysCallsBackAndKeepsItsInterval) {
    Start();
    int done = 0;
    const auto request = [&](bool ignoreInterval) {
        ads->ShowAdUnit([&done] { ++done; }, "FA_Test", ignoreInterval);
        RunSeconds(2);
    };
    request(false);
    // This request falls within the interval, so no second ad is shown, but its callback still
    // runs.
    request(false);
    EXPECT_EQ(CountReports("paid_ad_impression"), 1);
    request(true);
    request(true);
    // Three ads have been shown by now and only one such report is made, so it does not go out
    // with each impression.
    EXPECT_EQ(CountReports("ad_revenue_with_threshold"), 1);
    Script().AdDisplayFails = true;
    request(true);
    // All five requests called back: three showed an ad, one was held back by the interval and one
    // failed to display.
    EXPECT_EQ(done, 5);
}

TEST_F(GameServices, RefusedConsentStartsNoAdsAndHoldsNobodyUp) {
    Start(Outcomes::ConsentAnswer::Decline);
    EXPECT_FALSE(ads->IsInited());
    bool done = false;
    ads->ShowAdUnit([&] { done = true; }, "FA_Test");
    // No time is run in between, so without consent the callback has to come from within the call
    // itself. A caller that waits for it would otherwise be stuck.
    EXPECT_TRUE(done);
    EXPECT_EQ(RewardsForOneVideo(), 0);
}

TEST_F(GameServices, EventsLeaveOutWhatIsUnsetButKeepEmptyTexts) {
    Start();
    AppEventTracker::Push_ClickSubTabOpenEvent(1, 3);
    const Services::Report& report = Services::ReportLog::Recent().back();
    const std::vector<Services::Parameter> expected{
        {"tab_name", "Clothes"}, {"mini_tab_name", ""}, {"action_name", "_click_mini_tab"}};
    EXPECT_EQ(report.Name, "shop");
    // The whole list is compared, so a parameter that is added, missing or out of order fails the
    // test.
    EXPECT_EQ(report.Parameters, expected);
}

TEST_F(GameServices, CachedValuesStandUntilAFetchSucceeds) {
    // Stored before Start, because the config reads its cached values as it comes up.
    Preferences::SetInt("ads_interval", 45);
    Script().RemoteFetch = Outcomes::Fetch::Fails;
    Start();
    const auto config = RemoteConfigControl::instance;
    EXPECT_EQ(config->ads_interval, 45);
    EXPECT_FALSE(Manager::instance->loadRemoveConfigSuccess);

    Script().RemoteFetch = Outcomes::Fetch::FromFile;
    config->FetchDataAsync();
    RunFrames(5);
    EXPECT_EQ(config->ads_interval, 20);
    // The fetched value replaces the cached one in storage too, so the next start would begin with
    // 20 and not 45.
    EXPECT_EQ(Preferences::GetInt("ads_interval"), 20);
}

TEST_F(GameServices, TheStartUpAdsNetworkCountsOnlyTheImpressionsThatItWonByBidding) {
    Start();
    RemoteConfigControl::ID_Admob_Bidding = " won-1 | won-2 ||x";
    RemoteConfigControl::ParseIdAdmobBidding();
    // The text is split at each bar and the pieces lose their outer spaces. The empty piece
    // between the two bars is kept, so positions are not shifted.
    EXPECT_EQ(RemoteConfigControl::IdsAdmobBidding, (std::vector<std::string>{"won-1", "won-2", "", "x"}));

    struct Case {
        const char* Network;
        const char* NetworkPlacement;
        bool Counted;
    };
    // Only the exact name "AdMob" has its placement looked up in the list. "admob" in small
    // letters counts even with a placement that lost, as the other networks do.
    for (const Case& test :
         {Case{"AdMob", "won-2", true}, Case{"AdMob", "lost", false}, Case{"Google AdMob Native", "", true},
          Case{"admob", "lost", true}, Case{"Local", "lost", true}}) {
        // Earlier cases stay in the log, so each case is judged by the difference.
        const auto before = CountReports("ad_impression");
        ads->ImpressionSuccessEvent({.UnitId = "unit",
                                     .Format = "INTER",
                                     .NetworkName = test.Network,
                                     .NetworkPlacement = test.NetworkPlacement});
        RunFrames(2);
        EXPECT_EQ(CountReports("ad_impression") - before, test.Counted ? 1 : 0)
            << test.Network << " " << test.NetworkPlacement;
    }
    // This report is made for all five impressions, including the one that was not counted above.
    EXPECT_EQ(CountReports("paid_ad_impression_120"), 5);

    RemoteConfigControl::ID_Admob_Bidding = "";
    RemoteConfigControl::ParseIdAdmobBidding();
    EXPECT_TRUE(RemoteConfigControl::IdsAdmobBidding.empty());
}

TEST_F(GameServices, AnalyticsDropWhatComesBeforeTheServiceIsReadyAndAllOfItWhenItIsMissing) {
    const auto shopEvents = [] { return CountReports("shop"); };
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        // Set before the tracker is spawned, since the tracker asks for the service when it
        // starts.
        Script().AnalyticsUnavailable = missing;
        if (missing) ExpectError("Could not resolve all Quorvel dependencies: Unavailable");
        Spawn<Kr::Scripts::ManagerUpdateDispatcher>();
        const auto tracker = Spawn<Analytics::TrackerController>();
        const auto before = shopEvents();
        AppEventTracker::Push_ClickSubTabOpenEvent(1, 3);
        EXPECT_EQ(shopEvents(), before) << "asked before the service answered";
        RunSeconds(1);
        AppEventTracker::Push_ClickSubTabOpenEvent(1, 3);
        // One report and not two: the event sent before the service answered was dropped, not held
        // back and sent later.
        EXPECT_EQ(shopEvents(), before + (missing ? 0 : 1));
        // The tracker is removed and given time to go before the second round spawns its own.
        Destroy(tracker->Object());
        RunSeconds(0.1f);
    }
}

}  // namespace
