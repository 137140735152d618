/*
 * Plays the game from launch to quit under scripted ad, consent and remote-value outcomes, and
 * checks what the player sees, what he is paid and what reaches the report log. A test sets the
 * Script() fields that matter at start-up before it launches, then drives the game with taps and
 * walks while Pass and PassUntil advance the game's time. The reporting tests remember the log's
 * length, turn the newer reports into text with Describe, and compare them with lines built by
 * Track, Shown, Earned, Attributed and WatchedVideo. Those builders must match Describe in
 * parameter order and spacing, because whole strings are compared.
 */
#include "content/foundation/Globals.h"
#include "content/services/Advertising.h"
#include "engine/core/Time.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Links.h"
#include "engine/system/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/economy/equipment/BodyArmorManager.h"
#include "game/economy/equipment/PlayerEquipmentItemDisplay.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/settings/GameplayUtils.h"
#include "game/foundation/startup/SplashScene.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AppOpenAdsManager.h"
#include "game/services/offers/GetRewardInGame.h"
#include "game/services/offers/UniversalYesNoPanelRewarded.h"
#include "game/services/offers/WatchToCollectCash.h"
#include "game/services/offers/WatchToHeal.h"
#include "game/services/offers/WatchToRentCar.h"
#include "game/services/promotion/CrossPromotionPanel.h"
#include "game/services/promotion/OfflineAdsBanner.h"
#include "game/ui/effects/CircleHighlight.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/services/AdCard.h"
#include "packages/services/Outcomes.h"
#include "packages/services/ReportLog.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Steps.h"

namespace {

using namespace Engine;
using Game::Character::CharacterController::DamageType;
using Services::Outcomes;
using Services::Report;
using Services::ReportLog;
using Services::Script;
using Tools::HeroPilot;
using Purse = Game::Character::PlayerInfoManager;
using Texts = std::vector<std::string>;

/// "name: parameter=text ...", without the numbers' values.
std::string Describe(const Report& report) {
    // Revenue reports are reduced to their kind, so a test can tell that one was sent and in which
    // place, but not what it held.
    if (report.Kind == "ad revenue") return report.Kind;
    // Where he stands and how long he has played are not the ads' business.
    if (report.Name == "user_position" || report.Kind == "user property") return report.Name;
    // The colon is added even when no parameters follow, so a bare event reads "show_admod:",
    // while a user property, returned above, is the plain "time_play".
    std::string line = (report.Kind == "event" ? report.Name : report.Kind) + ":";
    for (const auto& [name, value] : report.Parameters) {
        const auto* text = std::get_if<std::string>(&value);
        // A number leaves only its name: currency "usd" with a numeric value becomes "
        // currency=usd value".
        line += " " + name + (text ? "=" + *text : "");
    }
    return line;
}

// Names alone, for tests that ask whether something was reported at all.
Texts Names() {
    Texts names;
    for (const Report& report : ReportLog::Recent()) names.push_back(report.Name);
    return names;
}

// Counts the reports that carry both the "_show" action and this placement. A failed display is
// tracked as "_show_fail", a different value, so it is not counted.
int TimesShown(const std::string& placement) {
    return static_cast<int>(std::ranges::count_if(ReportLog::Recent(), [&](const Report& report) {
        return Contains(report.Parameters, Services::Parameter{"action_name", "_show"}) &&
               Contains(report.Parameters, Services::Parameter{"placement", placement});
    }));
}

// Starts with a space so that it can be appended straight after another parameter.
const std::string Online = " status_internet=1";

// The text Describe gives for an ad_track report. The rest follows in the order in which the
// parameters were reported.
std::string Track(const std::string& action, const std::string& rest) {
    return "ad_track: action_name=" + action + " " + rest;
}

// Reads the unit from the running AdsManager, so it can be called only once the game has been
// launched.
std::string RewardedUnit() {
    return "ad_format=reward_ads ad_platform=AppLovin ad_unit_name=" + AdsManager::instance->RewardedUnitId;
}

// The line for a successful display, which is also the kind that TimesShown counts.
std::string Shown(const std::string& unit, const std::string& placement) {
    return Track("_show", unit + " ad_source=Local" + Online + " placement=" + placement);
}

// One paid impression yields five reports in this order: four events with the same parameters,
// then the revenue report, of which Describe keeps only the kind.
Texts Earned(const std::string& unit, const std::string& format) {
    // Ends in a bare "value" because the amount is a number, and Describe leaves numbers out.
    const std::string impression =
        ": ad_platform=Applovin ad_unit=" + unit + " ad_format=" + format + " ad_network=Local currency=usd value";
    return {"paid_ad_impression" + impression, "paid_ad_impression_80" + impression,
            "paid_ad_impression_120" + impression, "ad_impression" + impression, "ad revenue"};
}

// A failure also names the internet status, between result and position: "_ads_reward", "_fail",
// "RW_ClaimGem" gives "attribution: action_name=_ads_reward status_result=_fail
// status_internet=_yes status_Ad_position=RW_ClaimGem".
std::string Attributed(const std::string& action, const std::string& result, const std::string& placement) {
    return "attribution: action_name=" + action + " status_result=" + result +
           (result == "_fail" ? " status_internet=_yes" : "") + " status_Ad_position=" + placement;
}

/// A video asked for in the next video's place, and loaded.
Texts ReloadVideo() {
    // The request does not name a unit yet; the unit and the ad source appear once the ad is
    // loaded.
    return {Track("_request", "ad_format=reward_ads ad_platform=AppLovin" + Online),
            Track("_load", RewardedUnit() + " ad_source=Local" + Online)};
}

/// What a video watched to its end reports, before its reward: it is shown, earns, is rewarded and is replaced.
Texts WatchedVideo(const std::string& placement, bool passesACent = false) {
    // Gives 13 lines: play time and display (2), earnings (5), attributions (2) and two reloads of
    // two lines (4). Passing the threshold makes it 14.
    Texts reports{"time_play", Shown(RewardedUnit(), placement)};
    // The threshold report comes between the display and the earnings, so it has to be inserted
    // here and not appended at the end.
    if (passesACent) reports.push_back("ad_revenue_with_threshold: currency=usd value");
    for (const std::string& earned : Earned(AdsManager::instance->RewardedUnitId, "REWARDED"))
        reports.push_back(earned);
    // Once when the service grants the reward, and once when the game hands it out.
    reports.push_back(Attributed("_ads_reward", "_succeed", placement));
    reports.push_back(Attributed("_ads_reward", "_succeed", placement));
    // Reloaded both when it appears and when it goes.
    for (int twice = 0; twice < 2; ++twice)
        for (const std::string& reload : ReloadVideo()) reports.push_back(reload);
    return reports;
}

// Shared steps for the tests below. The helpers leave the game running at normal speed, so they
// can be chained in one test.
class PlayServices : public Testing::PlayTest {
protected:
    void WalkOnto(Ref<Component> pickup) {
        // Puts him 4 units along the pickup's own forward axis and turns him round to face it, so
        // that he arrives on foot instead of appearing on top of it.
        hero.Place(pickup->Object().PointToWorld({0, 0, 4}), pickup->Object().Euler().y + 180);
        Shot(pickup->Object().Name());
        hero.WalkTo(pickup->Object().Position());
        // Leaves the pickup half a second to notice him before the caller looks at the result.
        Pass(0.5f);
    }

    // Closing the menu is a moment when an interstitial may show, under the placement
    // FA_CloseSettingMenu. Whether it shows, fails or is held back by the interval, the menu must
    // be gone and time running 1.5 s later.
    void OpenAndCloseSettings() {
        Content::OpenSettingsEvent()->Raise();
        Tap("Close");
        Pass(1.5f);
        EXPECT_FALSE(Sees("Look speed"));
        EXPECT_EQ(Time::Scale(), 1);
    }

    // Dies and waits for the restart, with an ad possibly in between under the placement FA_Die. A
    // failed ASSERT_TRUE leaves only this helper, and the calling test goes on.
    void DieAndRestart() {
        Testing::KillHero();
        Pass(1);
        ASSERT_TRUE(HeroPilot::Hero()->IsDead());
        // Being alive is not enough: he must stand on his feet before the next step can steer him.
        EXPECT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 15));
    }

    HeroPilot hero{*this};
};

// One way the consent question can end. A null Answer means that nothing is tapped, and a null
// Failure that no failure is scripted.
struct ConsentCase {
    const char* Name;
    const char* Answer;
    // Pointer to the flag in Outcomes that the test switches on, so that a case can pick its
    // failure as data.
    bool Outcomes::*Failure;
    bool AdsStart;
};

class PlayServicesConsent : public PlayServices, public testing::WithParamInterface<ConsentCase> {};

// Whatever the consent answer, the game must stay playable: after the check on the ads he walks,
// opens the settings, dies and restarts.
TEST_P(PlayServicesConsent, DecidesWhetherAdsStartAndTheGameGoesOn) {
    const ConsentCase& test = GetParam();
    // The outcomes are set before Launch because consent is settled during start-up.
    Script().Consent = Outcomes::ConsentAnswer::AskPlayer;
    if (test.Failure) Script().*test.Failure = true;
    Launch();
    if (test.Answer) Tap(test.Answer);
    EnterCity();
    // Both ad formats must agree with the case: they are ready together or not at all.
    EXPECT_EQ(AdsManager::instance->IsInterstitialReady(), test.AdsStart);
    EXPECT_EQ(AdsManager::instance->IsRewardedAdsReady(), test.AdsStart);
    EXPECT_LE(Quality::Current().TargetFrameRate, 60);
    hero.WalkTo(HeroPilot::Hero()->Object().PointToWorld({0, 0, 2}));
    OpenAndCloseSettings();
    DieAndRestart();
}

// Only a refusal keeps the ads from starting. When the update or the form fails, no question is
// answered and the ads start all the same. The last argument names the cases, so they appear as
// "Given", "Refused" and so on.
INSTANTIATE_TEST_SUITE_P(PlayServices, PlayServicesConsent,
                         testing::Values(ConsentCase{"Given", "Allow", nullptr, true},
                                         ConsentCase{"Refused", "No, thanks", nullptr, false},
                                         ConsentCase{"UpdateFails", nullptr, &Outcomes::ConsentUpdateFails, true},
                                         ConsentCase{"FormFails", nullptr, &Outcomes::ConsentFormFails, true}),
                         [](const auto& info) { return info.param.Name; });

// Takes the same offer with four outcomes: watched to the end, skipped, failed to display and none
// loaded. Only the first may change the money.
TEST_F(PlayServices, OnlyAVideoWatchedToItsEndPays) {
    StartInCity();
    // The ad now waits for the test's own taps, so the test can choose between collecting the
    // reward and skipping.
    Script().Viewer = Outcomes::AdViewer::Player;
    // Fixed once, before the first video. The later checks compare with the same sum, so a second
    // payment of 2000 would fail them.
    const int paid = Purse::Money() + 2000;
    const auto ask = [&] {
        Pass(2);
        Tap("Watch for 2000 money");
    };
    Tap("Video gifts");
    ask();
    Pass(5);
    Tap("Collect reward");
    Pass(2);
    Shot("paid");
    EXPECT_EQ(Purse::Money(), paid);

    ask();
    Tap("Skip, no reward");
    // With both flags set, the first request meets a loaded video that cannot be displayed and the
    // second finds none ready, because the replacement failed to load too.
    Script().AdDisplayFails = Script().AdLoadFails = true;
    ask();
    ask();
    EXPECT_TRUE(Sees("Failed to load Reward Ad!"));
    Pass(2);
    EXPECT_EQ(Purse::Money(), paid);
    // No failed or skipped ad may leave the clock stopped.
    EXPECT_FALSE(Time::IsHeld());
}

// The same break is played in two runs. In the second the fetch fails, so the 8 s and the 777
// money can come only from what the first run stored.
TEST_F(PlayServices, TheAdBreakComesAfterItsTimeAndAFetchedRewardIsCached) {
    SetRemoteValues(R"({"time_CollectAds": 8, "reward_ads_break": 777})");
    const auto sitThroughABreak = [&] {
        StartInCity();
        const int before = Purse::Money();
        // The break is set for 8 s. It must be absent for the first 5 s and then appear within 4
        // more, that is between 5 and 9 s after the start.
        EXPECT_FALSE(PassUntil([] { return Sees("Ad break"); }, 5));
        EXPECT_TRUE(PassUntil([] { return Sees("Ad break"); }, 4));
        Pass(0.6f);
        Shot("notice");
        Pass(2);
        EXPECT_EQ(TimesShown("ads_break"), 1);
        // The whole gain is the configured reward: 777 on top of what he had on entering the city.
        EXPECT_EQ(Purse::Money(), before + 777);
        EXPECT_FALSE(Sees("Ad break"));
        EXPECT_GT(Preferences::GetInt("time_play"), 0);
        Quit();
    };
    InEarlierRun(sitThroughABreak);
    // Set between the two runs, so that the earlier one still fetches its values.
    Script().RemoteFetch = Outcomes::Fetch::Fails;
    sitThroughABreak();
}

// Two ads show normally, one on closing the settings and one on dying. After that the ads are made
// to fail, and the same steps must still finish.
TEST_F(PlayServices, DeathAndMenusGoOnWhateverBecomesOfTheAd) {
    StartInCity();
    OpenAndCloseSettings();
    OpenAndCloseSettings();
    EXPECT_EQ(TimesShown("FA_CloseSettingMenu"), 1) << "the interval holds";
    // Lets the interval since the last ad run out, so that the death is allowed to show one.
    Pass(20);
    DieAndRestart();
    EXPECT_EQ(TimesShown("FA_Die"), 1);

    for (const auto failure : {&Outcomes::AdDisplayFails, &Outcomes::AdLoadFails}) {
        // Flags are not cleared between rounds: the first round has only the display failing, the
        // second has display and loading failing together.
        Script().*failure = true;
        // Waits longer than the interval, so that the ad is really tried and not merely held back.
        Pass(21);
        DieAndRestart();
        Pass(21);
        OpenAndCloseSettings();
    }
    // Still the one close and the one death from before the loop; none of the failing attempts
    // counts as shown.
    EXPECT_EQ(TimesShown("FA_Die") + TimesShown("FA_CloseSettingMenu"), 2);
}

// Plays through successes and then failures, and compares the whole sequence of reports. A
// missing, extra or swapped report fails the test.
TEST_F(PlayServices, AShortPlayIsReportedInOrder) {
    StartInCity();
    // Marks where the start-up reports end, so that only what is reported from here on is
    // compared.
    const std::size_t earlier = ReportLog::Recent().size();
    // Watched: an interstitial, a video and the video of a pickup.
    OpenAndCloseSettings();
    Tap("More gems");
    Pass(2);
    // The pickup draws its amount when it shows.
    const int moneyBefore = Purse::Money();
    WalkOnto(FindInScenes<WatchToCollectCash>());
    Pass(3);
    // The amount is drawn at random by the pickup, so it is measured here and put into the
    // expected cash report below.
    const int cash = Purse::Money() - moneyBefore;
    EXPECT_GT(cash, 0);
    // Failing: the loaded ads fail to show, and then none is ready.
    Script().AdDisplayFails = Script().AdLoadFails = true;
    // Passes the ad interval, so that closing the settings tries an interstitial again.
    Pass(21);
    OpenAndCloseSettings();
    Tap("More gems");
    Pass(2.5f);
    // Long enough for three failed reloads and for the ad interval; the next attempts then find no
    // ad ready.
    Pass(21);
    OpenAndCloseSettings();
    Tap("More gems");
    Pass(1);

    Texts reports;
    for (std::size_t i = earlier; i < ReportLog::Recent().size(); ++i)
        reports.push_back(Describe(ReportLog::Recent()[i]));

    // The unit names are read from the game, so the expected text follows its configuration.
    const auto& ads = *AdsManager::instance;
    const std::string inter = "ad_format=inter ad_platform=AppLovin";
    const std::string rewarded = "ad_format=reward_ads ad_platform=AppLovin";
    const std::string interUnit = inter + " ad_unit_name=" + ads.InterstitialUnitId;
    const std::string rewardedUnit = RewardedUnit();
    // Ends in "placement=", so that the placement can be appended to it.
    const std::string failedToShow =
        " mediation_error_info=Display error ad_source=Local network_error_info=The ad could not be displayed" +
        Online + " placement=";
    // A failed load belongs to no unit, ad source or placement yet, so none is named.
    const std::string failedToLoad = " mediation_error_info=No fill network_error_info=No ad is available" + Online;
    const Texts videoFailsToLoad = {Track("_request", rewarded + Online), Track("_load_fail", rewarded + failedToLoad),
                                    Attributed("_ads_reward", "_fail", "RW_ClaimGem")};
    const Texts interstitialFailsToLoad = {Track("_request", inter + Online),
                                           Track("_load_fail", inter + failedToLoad)};

    Texts expected;
    // Appends a group of lines; the order of the calls below is the order of play.
    const auto add = [&](const Texts& more) { expected.insert(expected.end(), more.begin(), more.end()); };
    add({"user_position", "time_play", Shown(interUnit, "FA_CloseSettingMenu")});
    add(Earned(ads.InterstitialUnitId, "INTER"));
    add({Attributed("_force_ads", "_succeed", "FA_CloseSettingMenu"), Track("_request", inter + Online),
         Track("_load", interUnit + " ad_source=Local" + Online)});
    add(WatchedVideo("RW_ClaimGem"));
    // The third impression passes the threshold of a cent.
    add(WatchedVideo("RW_WatchToCollectCash_Map", true));
    // The cash report closes the pickup's video. Then comes the first failing interstitial, whose
    // display failure is tracked before it is attributed.
    add({fmt::format("cash: placement=in_game_RW value={} type=_in", cash), "user_position",
         Track("_show_fail", interUnit + failedToShow + "FA_CloseSettingMenu"),
         Attributed("_force_ads", "_fail", "FA_CloseSettingMenu")});
    add(interstitialFailsToLoad);
    add({Track("_show_fail", rewardedUnit + failedToShow + "RW_ClaimGem")});
    add(videoFailsToLoad);
    // Each tries again after 2, 4 and 8 s.
    for (int retry = 0; retry < 3; ++retry) {
        // The retries fall about 2, 6 and 14 s after the first failure, and a report of his
        // position comes between the second and the third.
        if (retry == 2) add({"user_position"});
        add(interstitialFailsToLoad);
        add(videoFailsToLoad);
    }
    // With nothing loaded, the failure names the format but no unit or source, and no new request
    // follows it.
    add({Track("_show_fail", inter + " network_error_info=ad_not_ready" + Online + " placement=FA_CloseSettingMenu"),
         "InterstitialNotReady_InternetReady:", Attributed("_force_ads", "_fail", "FA_CloseSettingMenu"),
         "InterstitialNotReady:",
         Track("_show_fail", rewarded + " network_error_info=ad_not_ready" + Online + " placement=RW_ClaimGem"),
         Attributed("_ads_reward", "_fail", "RW_ClaimGem")});
    EXPECT_EQ(reports, expected);
    EXPECT_TRUE(Sees("Failed to load Reward Ad!"));
}

// Two offers on timers: a passing one, due after 4 s, whose kind is not fixed, and a pop-up, due
// after 12 s, that pauses the game and offers 25 gems.
TEST_F(PlayServices, TheTimedOffersComeAndPay) {
    SetRemoteValues(R"({"time_showPopup": 12, "time_RewardItem": 4})");
    StartInCity();
    const auto offer = FindInScenes<GetRewardInGame>();
    // Whichever it offers: an armour plate is put on at once.
    const auto belongings = [&] {
        return fmt::format("{} {} {} {} {}", Purse::Money(), Purse::Gems(), offer->BAButton->amountText->Text,
                           Prefabs::Effects::PowerShield::BodyArmorManager::Instance()->BodyArmor.Current,
                           offer->HPButton->amountText->Text);
    };
    const std::string before = belongings();
    PointOf("Reward offer");
    Shot("passing");
    Tap("Reward offer");
    Pass(1);
    EXPECT_NE(belongings(), before);

    // Taken after the passing offer has paid, so that gems from it cannot be mistaken for the
    // pop-up's.
    const int gems = Purse::Gems();
    for (const char* answer : {"Watch", "Not now"}) {
        // The pop-up is recognised by time standing still; 13 s leaves a second beyond its 12.
        ASSERT_TRUE(PassUntil([] { return Time::Scale() == 0; }, 13));
        Shot("gems");
        Tap(answer);
        Pass(1);
        EXPECT_EQ(Time::Scale(), 1);
        // The same total holds for both answers: "Watch" adds 25, and "Not now" must add nothing
        // to that.
        EXPECT_EQ(Purse::Gems(), gems + 25);
    }
}

// Walks onto three pads in turn and checks what each one gives.
TEST_F(PlayServices, ThePickupsGiveMoneyHealthAndACar) {
    StartInCity();
    const int money = Purse::Money();
    const auto cash = FindInScenes<WatchToCollectCash>();
    // A ring of light keeps swelling over the pad and fading.
    const auto pulse = cash->Object().FindChild("Pulse")->GetComponent<CircleHighlight>();
    ASSERT_TRUE(pulse);
    const float before = pulse->m_Renderer->Properties.GetFloat("_Progress");
    Pass(0.3f);
    const float after = pulse->m_Renderer->Properties.GetFloat("_Progress");
    EXPECT_NE(after, before);
    // Progress stays from 0 up to but not including 1. Only a difference is asked for above, since
    // it may have started again from 0 meanwhile.
    EXPECT_TRUE(after >= 0 && after < 1);
    WalkOnto(cash);
    Shot("coins");
    Pass(3);
    // The sum is drawn from the pad's own list, so it is enough that the gain is one of those
    // values.
    EXPECT_TRUE(Contains(cash->priceValue, Purse::Money() - money));

    const auto& health = HeroPilot::Hero()->Health;
    // Lowered first, so that reaching the maximum must come from the pad.
    health->Current = 20;
    WalkOnto(FindInScenes<WatchToHeal>());
    EXPECT_EQ(health->Current, health->Max);

    Pass(2);
    WalkOnto(FindInScenes<WatchToRentCar>());
    Pass(1);
    // The car must not only appear: he has to be able to get into it.
    hero.Enter(Content::Globals()->PlayerSpawnVehicle());
    Shot("rented");
}

// Follows the yes-or-no question through refusal, acceptance, a failed video, a game that was
// already paused, and answers that throw.
TEST_F(PlayServices, HelpIsBoughtWithAVideoThroughTheRewardedQuestion) {
    StartInCity();
    const auto& health = HeroPilot::Hero()->Health;
    // Half is missing, so a quarter can be added in full without reaching the maximum.
    health->Current = health->Max / 2;
    const std::string question = "Heal a quarter of your health for a video?";
    // What the answer gives, beyond what he heals by himself meanwhile.
    const auto answer = [&](const char* button) {
        const float before = health->Current;
        Tap(button);
        Pass(1);
        EXPECT_FALSE(Sees(question));
        EXPECT_EQ(Time::Scale(), 1);
        return health->Current - before;
    };
    const auto askForHealing = [&] {
        Tap("Help for a video");
        Pass(0.5f);
        Shot("help");
        Tap("Heal 25%");
        Pass(0.5f);
        EXPECT_TRUE(Sees(question));
        EXPECT_EQ(Time::Scale(), 0);
    };

    askForHealing();
    Shot("question");
    // Refusing may bring only natural healing, for which a tenth of the maximum is allowed;
    // accepting must bring at least a quarter.
    EXPECT_LT(answer("No"), health->Max * 0.1f);
    // Refusing shows an ad as well, under a placement of its own.
    EXPECT_EQ(TimesShown("FA_UlockSlot_No"), 1);
    askForHealing();
    EXPECT_GE(answer("Yes"), health->Max * 0.25f);
    EXPECT_EQ(TimesShown("RW_UnlockSlot_Yes"), 1);

    // Asked while the game is paused already, the question leaves it paused, and a video that fails buys nothing.
    Script().AdDisplayFails = Script().AdLoadFails = true;
    // Paused before the question opens, so that closing the question can be seen not to resume a
    // game it did not pause.
    GameplayUtils::PauseGame();
    Tap("Help for a video");
    Pass(0.5f);
    Tap("300 money");
    Pass(0.5f);
    const int money = Purse::Money();
    Tap("Yes");
    Pass(1);
    // After the failed video the question is still open, and he can leave it with "No".
    EXPECT_TRUE(Sees("300 money for a video?"));
    Tap("No");
    Pass(1);
    EXPECT_FALSE(Sees("300 money for a video?"));
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_EQ(Purse::Money(), money);
    GameplayUtils::ResumeGame();

    // An answer that fails is logged, and the question still closes and gives the game back.
    Script().AdDisplayFails = Script().AdLoadFails = false;
    ExpectError("the shop is out of stock");
    // The failures before left no video loaded, so the test waits for a retry to succeed;
    // otherwise "Yes" would have nothing to show.
    ASSERT_TRUE(PassUntil([] { return AdsManager::instance->IsRewardedAdsReady(); }, 60));
    for (const char* button : {"Yes", "No"}) {
        const auto fails = [] { throw std::runtime_error("the shop is out of stock"); };
        // The same throwing function is given for both answers, so either button runs into it.
        Game::UI::UniversalYesNoPanelRewarded::Instance->DisplayOffer("", "Fail for a video?", fails, false, fails,
                                                                      false);
        Pass(0.5f);
        ASSERT_TRUE(Sees("Fail for a video?"));
        EXPECT_TRUE(GameplayUtils::OnPause());
        Tap(button);
        Pass(1);
        EXPECT_FALSE(Sees("Fail for a video?")) << button;
        EXPECT_FALSE(GameplayUtils::OnPause()) << button;
    }
}

// Consent is answered late, with the city already loaded, so the start-up ad's delay can be
// measured from the tap on "Allow".
TEST_F(PlayServices, TheStartUpAdGreetsAPlayerWhoStaysOnTheHomeScreen) {
    Script().Consent = Outcomes::ConsentAnswer::AskPlayer;
    Script().Viewer = Outcomes::AdViewer::Player;
    Launch();
    // The city loads behind the question.
    ASSERT_TRUE(PassUntil([] { return !FindInScenes<SplashScene>(); }, 30));
    Shot("consent");
    const std::size_t earlier = ReportLog::Recent().size();
    Tap("Allow");
    // The ad is due about 5 s after consent: it must be absent for 4.7 s and appear within the
    // next 0.6 s.
    EXPECT_FALSE(PassUntil([] { return Sees("ADVERTISEMENT"); }, 4.7f));
    ASSERT_TRUE(PassUntil([] { return Sees("ADVERTISEMENT"); }, 0.6f));
    Shot("start-up ad");
    Pass(3.2f);
    Tap("Close");
    EXPECT_EQ(AppOpenAdsManager::openAdPosition, "_openads_admob");

    Texts reports;
    for (std::size_t i = earlier; i < ReportLog::Recent().size(); ++i) {
        const Report& report = ReportLog::Recent()[i];
        // Keeps only what concerns the start-up ad and its revenue; other reports fall in the same
        // stretch.
        if (report.Name == "show_admod" || report.Name.ends_with("open_ad") || report.Kind == "ad revenue" ||
            report.Name == "paid_ad_impression")
            reports.push_back(Describe(report));
    }
    const std::string unit = FindInScenes<AppOpenAdsManager>()->ad_id_openapp;
    EXPECT_EQ(reports, (Texts{"show_admod:",
                              "paid_ad_impression: currency=usd value ad_platform=admob ad_format=Open_Ad "
                              "precision=Estimated ad_unit_name=" +
                                  unit,
                              "ad revenue",
                              "rev_open_ad: ad_platform=admob ad_format=Open_Ad currency=usd value "
                              "precision=Estimated ad_unit_name=" +
                                  unit}));
    // The stored total equals the revenue of a single ad, so it was added exactly once.
    EXPECT_NEAR(Preferences::GetFloat("Total_Revenue_OpenAd"), Script().AdRevenue, 1e-6);

    // The ad interval runs from the start-up ad.
    EnterCity();
    OpenAndCloseSettings();
    // Closing the settings would otherwise show an interstitial here, as it does in a run without
    // a start-up ad.
    EXPECT_EQ(TimesShown("FA_CloseSettingMenu"), 0);
}

// The counterpart of the test above: he enters the city at once, and the start-up ad must then
// stay away.
TEST_F(PlayServices, PlayBeginsBeforeTheStartUpAdIsDue) {
    Script().Consent = Outcomes::ConsentAnswer::AskPlayer;
    Launch();
    ASSERT_TRUE(PassUntil([] { return !FindInScenes<SplashScene>(); }, 30));
    Tap("Allow");
    EnterCity();
    // Runs past the 5 s or so after which the ad would have appeared on the home screen.
    Pass(6);
    EXPECT_FALSE(Services::AdCard::Current());
    EXPECT_FALSE(Contains(Names(), "show_admod"));
}

TEST_F(PlayServices, TheGamesOwnAdsComeGoAndOpenTheirLink) {
    std::vector<std::string> opened;
    // Collects the addresses instead of opening them, and returns true as for a link that was
    // opened.
    Links::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    Launch(Content::HouseAdsSceneName);
    // Wholly on the screen.
    const auto promotion = [] {
        // Looks the panel up again on each call, and counts it as in view only when its highest y
        // lies within the screen, give or take half a pixel.
        const auto strip = Gui::Rectangle::Of(FindInScenes<CrossPromotionPanel>()->Object());
        return strip->ScreenRect().Max().y <= static_cast<float>(Screen::Height()) + 0.5f;
    };
    // Due after 300 s: not in view during the first 299, then fully in view within 3 more, slide
    // included.
    EXPECT_FALSE(PassUntil(promotion, 299));
    EXPECT_TRUE(PassUntil(promotion, 3)) << "it slides in over a second";
    Pass(0.5f);
    Shot("promotion");
    EXPECT_TRUE(Sees("Try our new game"));
    Tap("Promotion");
    EXPECT_EQ(opened, Texts{"https://example.com/"});
    Pass(1.1f);
    // Tapping the strip opens its link and also sends it off the screen again.
    EXPECT_FALSE(promotion());

    for (const std::string poster : {"Poster", "Poster with a link"}) {
        Tap("Show the " + Text::ToLower(poster));
        Pass(4.5f);
        // A poster cannot be closed at first: there is no button after 4.5 s, but there is one by
        // 5.1 s.
        EXPECT_FALSE(FindWidget("Close"));
        Pass(0.6f);
        Shot(poster);
        Tap(poster);
        Tap("Close");
        Pass(0.5f);
        EXPECT_FALSE(FindWidget(poster));
    }
    // The first address is the promotion's and the second the linked poster's; the plain poster
    // added none when tapped.
    EXPECT_EQ(opened, (Texts{"https://example.com/", "https://example.com/"})) << "only the second poster links";

    const auto banner = FindInScenes<OfflineAdsBanner>();
    const auto bannerPicture = [&] { return banner->GetComponent<Gui::Image>()->Sprite; };
    EXPECT_EQ(bannerPicture(), banner->Land);
    // Turns the screen upright while the banner is showing, which must make it change from its
    // Land picture to its Port picture.
    Screen::SetSize(720, 1280);
    Pass(0.5f);
    Shot("portrait");
    EXPECT_EQ(bannerPicture(), banner->Port);
}

}  // namespace
namespace {

// Declared ahead because the two types need each other: the fixture takes the case as its
// parameter, and the case holds a function that takes the fixture.
struct VideoCase;

// Gives the cases, which are lambdas outside the class, public access to the steps they need.
class PlayServicesVideo : public PlayServices, public testing::WithParamInterface<VideoCase> {
public:
    void Open(const std::string& button) {
        Tap(button);
        // A second for the panel or video that the tap brings up, so that the next tap finds its
        // button.
        Pass(1);
    }
    // Makes the protected helper callable from the cases.
    void WalkOnto(Ref<Component> pickup) { PlayServices::WalkOnto(pickup); }
};

// One place in the game that offers a video, with the steps to watch it and the placement it must
// report.
struct VideoCase {
    const char* Name;
    std::function<void(PlayServicesVideo&)> Watch;
    // A function and not a text, because the passing offer's placement depends on the item it
    // draws while the game runs.
    std::function<std::string()> Placement;
    const char* RemoteValues = "{}";
};

// Wraps a fixed placement. Only the pointer is kept, so it must be given a string literal or
// something that lives as long.
std::function<std::string()> Placed(const char* placement) {
    return [placement] { return placement; };
}

// Wherever a video is offered, watching it must give the same 13 reports, with only the placement
// differing.
TEST_P(PlayServicesVideo, EveryVideoIsReportedAlike) {
    const VideoCase& video = GetParam();
    // The timers are read from these values, so they are set before the game starts.
    SetRemoteValues(video.RemoteValues);
    StartInCity();
    const std::size_t earlier = ReportLog::Recent().size();
    video.Watch(*this);
    // Lets the video end and its second reload be reported before the log is read.
    Pass(3);
    Texts reports;
    for (std::size_t i = earlier; i < ReportLog::Recent().size(); ++i) {
        const Report& report = ReportLog::Recent()[i];
        // Where he stands and what he starts meanwhile are reported on their own.
        if (report.Name != "user_position" && report.Name != "level_status") reports.push_back(Describe(report));
    }
    // The placement is asked for only now, after the offer has been made. The threshold report is
    // not expected, since a single impression stays below a cent.
    EXPECT_EQ(reports, WatchedVideo(video.Placement()));
}

// To add a place that offers a video, add a case with its steps and placement. The offers on
// timers also set a short delay, so that they come up within the test's waits.
INSTANTIATE_TEST_SUITE_P(
    PlayServices, PlayServicesVideo,
    testing::Values(VideoCase{"GiftOfMoney",
                              [](auto& play) {
                                  play.Open("Video gifts");
                                  play.Open("Watch for 2000 money");
                              },
                              Placed("RW_ClaimMoney")},
                    VideoCase{"GiftOfGems",
                              [](auto& play) {
                                  play.Open("Video gifts");
                                  play.Open("Watch for 25 gems");
                              },
                              Placed("RW_ClaimGem")},
                    VideoCase{"GiftOfAnUpgrade",
                              [](auto& play) {
                                  play.Open("Video gifts");
                                  play.Open("Watch for 1 upgrade");
                              },
                              Placed("RW_UpgradePoints")},
                    VideoCase{"MoreMoney", [](auto& play) { play.Open("More money"); }, Placed("RW_ClaimMoney")},
                    VideoCase{"Help",
                              [](auto& play) {
                                  play.Open("Help for a video");
                                  play.Open("Heal 25%");
                                  play.Open("Yes");
                              },
                              Placed("RW_UnlockSlot_Yes")},
                    VideoCase{"HealthPad", [](auto& play) { play.WalkOnto(FindInScenes<WatchToHeal>()); },
                              Placed("RW_WatchToCollectHeal_Map")},
                    VideoCase{"CarPad", [](auto& play) { play.WalkOnto(FindInScenes<WatchToRentCar>()); },
                              Placed("RW_WatchToRentCar_Map")},
                    VideoCase{"PassingOffer",
                              [](auto& play) {
                                  play.PointOf("Reward offer");
                                  play.Open("Reward offer");
                              },
                              [] { return "RW_Claim_Item" + EnumName(FindInScenes<GetRewardInGame>()->m_itemreward); },
                              R"({"time_RewardItem": 4})"},
                    VideoCase{"GemPopUp",
                              [](auto& play) {
                                  // ASSERT_TRUE needs a function that returns nothing, as Watch
                                  // does. The pop-up is set for 6 s, well within the 13 allowed.
                                  ASSERT_TRUE(play.PassUntil([] { return Time::Scale() == 0; }, 13));
                                  play.Open("Watch");
                              },
                              Placed("RW_In_Game"), R"({"time_showPopup": 6})"}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
