#include "content/foundation/Globals.h"
#include "engine/core/Time.h"
#include "engine/render/Quality.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "game/economy/equipment/PlayerEquipmentItemDisplay.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/offers/GetRewardInGame.h"
#include "game/services/offers/UniversalYesNoPanelRewarded.h"
#include "game/services/offers/WatchToCollectCash.h"
#include "game/services/offers/WatchToHeal.h"
#include "game/services/offers/WatchToRentCar.h"
#include "game/services/promotion/OfflineAdsFullscreen.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/services/Outcomes.h"
#include "packages/services/ReportLog.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"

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
    if (report.Kind == "ad revenue") return report.Kind;
    std::string line = (report.Kind == "event" ? report.Name : report.Kind) + ":";
    for (const auto& [name, value] : report.Parameters) {
        const auto* text = std::get_if<std::string>(&value);
        line += " " + name + (text ? "=" + *text : "");
    }
    return line;
}

int TimesShown(const std::string& placement) {
    return static_cast<int>(std::ranges::count_if(ReportLog::Recent(), [&](const Report& report) {
        return Contains(report.Parameters, Services::Parameter{"action_name", "_show"}) &&
               Contains(report.Parameters, Services::Parameter{"placement", placement});
    }));
}

class PlayServices : public Testing::PlayTest {
protected:
    void WalkOnto(Ref<Component> pickup) {
        hero.Place(pickup->Object().PointToWorld({0, 0, 4}), pickup->Object().Euler().y + 180);
        Shot(pickup->Object().Name());
        hero.WalkTo(pickup->Object().Position());
        Pass(0.5f);
    }

    void OpenAndCloseSettings() {
        Content::OpenSettingsEvent()->Raise();
        Tap("Close");
        Pass(1.5f);
        EXPECT_FALSE(Sees("Look speed"));
        EXPECT_EQ(Time::Scale(), 1);
    }

    void DieAndRestart() {
        HeroPilot::Hero()->OnHit(DamageType::Instant, nullptr, 10000, {}, {});
        Pass(1);
        ASSERT_TRUE(HeroPilot::Hero()->IsDead());
        EXPECT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 15));
    }

    HeroPilot hero{*this};
};

struct ConsentCase {
    const char* Name;
    const char* Answer;
    bool Outcomes::*Failure;
    bool AdsStart;
};

class PlayServicesConsent : public PlayServices, public testing::WithParamInterface<ConsentCase> {};

TEST_P(PlayServicesConsent, DecidesWhetherAdsStartAndTheGameGoesOn) {
    const ConsentCase& test = GetParam();
    Script().Consent = Outcomes::ConsentAnswer::AskPlayer;
    if (test.Failure) Script().*test.Failure = true;
    Launch();
    if (test.Answer) Tap(test.Answer);
    EnterCity();
    EXPECT_EQ(AdsManager::instance->IsInterstitialReady(), test.AdsStart);
    EXPECT_EQ(AdsManager::instance->IsRewardedAdsReady(), test.AdsStart);
    EXPECT_LE(Quality::Current().TargetFrameRate, 60);
    hero.WalkTo(HeroPilot::Hero()->Object().PointToWorld({0, 0, 2}));
    OpenAndCloseSettings();
    DieAndRestart();
}

INSTANTIATE_TEST_SUITE_P(PlayServices, PlayServicesConsent,
                         testing::Values(ConsentCase{"Given", "Allow", nullptr, true},
                                         ConsentCase{"Refused", "No, thanks", nullptr, false},
                                         ConsentCase{"UpdateFails", nullptr, &Outcomes::ConsentUpdateFails, true},
                                         ConsentCase{"FormFails", nullptr, &Outcomes::ConsentFormFails, true}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(PlayServices, OnlyAVideoWatchedToItsEndPays) {
    StartInCity();
    Script().Viewer = Outcomes::AdViewer::Player;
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
    Script().AdDisplayFails = Script().AdLoadFails = true;
    ask();
    ask();
    EXPECT_TRUE(Sees("Failed to load Reward Ad!"));
    Pass(2);
    EXPECT_EQ(Purse::Money(), paid);
    EXPECT_FALSE(Time::IsHeld());
}

TEST_F(PlayServices, TheAdBreakComesAfterItsTimeAndAFetchedRewardIsCached) {
    SetRemoteValues(R"({"time_CollectAds": 8, "reward_ads_break": 777})");
    const auto sitThroughABreak = [&] {
        StartInCity();
        const int before = Purse::Money();
        EXPECT_FALSE(PassUntil([] { return Sees("Ad break"); }, 5));
        EXPECT_TRUE(PassUntil([] { return Sees("Ad break"); }, 4));
        Pass(0.6f);
        Shot("notice");
        Pass(2);
        EXPECT_EQ(TimesShown("ads_break"), 1);
        EXPECT_EQ(Purse::Money(), before + 777);
        EXPECT_FALSE(Sees("Ad break"));
        EXPECT_GT(Preferences::GetInt("time_play"), 0);
        Quit();
    };
    InEarlierRun(sitThroughABreak);
    Script().RemoteFetch = Outcomes::Fetch::Fails;
    sitThroughABreak();
}

TEST_F(PlayServices, DeathAndMenusGoOnWhateverBecomesOfTheAd) {
    StartInCity();
    OpenAndCloseSettings();
    OpenAndCloseSettings();
    EXPECT_EQ(TimesShown("FA_CloseSettingMenu"), 1) << "the interval holds";
    Pass(20);
    DieAndRestart();
    EXPECT_EQ(TimesShown("FA_Die"), 1);

    for (const auto failure : {&Outcomes::AdDisplayFails, &Outcomes::AdLoadFails}) {
        Script().*failure = true;
        Pass(21);
        DieAndRestart();
        Pass(21);
        OpenAndCloseSettings();
    }
    EXPECT_EQ(TimesShown("FA_Die") + TimesShown("FA_CloseSettingMenu"), 2);
}

TEST_F(PlayServices, AVideoIsReportedInOrder) {
    StartInCity();
    const std::size_t earlier = ReportLog::Recent().size();
    Tap("More gems");
    Pass(0.6f);
    Texts reports;
    for (std::size_t i = earlier; i < ReportLog::Recent().size(); ++i) {
        const Report& report = ReportLog::Recent()[i];
        if (report.Name != "user_position" && report.Name != "time_play") reports.push_back(Describe(report));
    }

    const std::string unit = AdsManager::instance->RewardedUnitId;
    const std::string impression =
        ": ad_platform=Applovin ad_unit=" + unit + " ad_format=REWARDED ad_network=Local currency=usd value";
    const std::string reward =
        "attribution: action_name=_ads_reward status_result=_succeed status_Ad_position=RW_ClaimGem";
    EXPECT_EQ(
        reports,
        (Texts{"ad_track: action_name=_show ad_format=reward_ads ad_platform=AppLovin ad_unit_name=" + unit +
                   " ad_source=Local status_internet=1 placement=RW_ClaimGem",
               "paid_ad_impression" + impression, "paid_ad_impression_80" + impression,
               "paid_ad_impression_120" + impression, "ad_impression" + impression, "ad revenue", reward, reward}));
}

TEST_F(PlayServices, TheTimedOffersComeAndPay) {
    SetRemoteValues(R"({"time_showPopup": 12, "time_RewardItem": 4})");
    StartInCity();
    const auto offer = FindInScenes<GetRewardInGame>();
    const auto belongings = [&] {
        return fmt::format("{} {} {} {}", Purse::Money(), Purse::Gems(), offer->BAButton->amountText->Text,
                           offer->HPButton->amountText->Text);
    };
    const std::string before = belongings();
    PointOf("Reward offer");
    Shot("passing");
    Tap("Reward offer");
    Pass(1);
    EXPECT_NE(belongings(), before);

    const int gems = Purse::Gems();
    for (const char* answer : {"Watch", "Not now"}) {
        ASSERT_TRUE(PassUntil([] { return Time::Scale() == 0; }, 13));
        Shot("gems");
        Tap(answer);
        Pass(1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Purse::Gems(), gems + 25);
    }
}

TEST_F(PlayServices, ThePickupsGiveMoneyHealthAndACar) {
    StartInCity();
    const int money = Purse::Money();
    const auto cash = FindInScenes<WatchToCollectCash>();
    WalkOnto(cash);
    Shot("coins");
    Pass(3);
    EXPECT_TRUE(Contains(cash->priceValue, Purse::Money() - money));

    const auto& health = HeroPilot::Hero()->Health;
    health->Current = 20;
    WalkOnto(FindInScenes<WatchToHeal>());
    EXPECT_EQ(health->Current, health->Max);

    Pass(2);
    WalkOnto(FindInScenes<WatchToRentCar>());
    Pass(1);
    hero.Enter(Content::Globals()->PlayerSpawnVehicle());
    Shot("rented");
}

TEST_F(PlayServices, TheRewardedQuestionAndAHouseAdGiveTheGameBack) {
    StartInCity();
    int agreed = 0;
    for (const char* answer : {"No", "Yes"}) {
        Game::UI::UniversalYesNoPanelRewarded::Instance->DisplayOffer(
            "Offer", "Unlock it?", [&] { ++agreed; }, false, {}, false);
        PassFrames();
        Shot("question");
        Tap(answer);
        Pass(1);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(agreed, 1);

    std::optional<AdsResult> result;
    FindInScenes<OfflineAdsFullscreen>(Inactive::Include)->ShowAd([&](AdsResult ended) { result = ended; });
    Pass(4);
    EXPECT_FALSE(FindWidget("Close"));
    Shot("poster");
    Tap("Close");
    EXPECT_EQ(result, AdsResult::Skipped);
}

}  // namespace
