/*
 * Plays the game from its launch through taps, key presses and passing time, and checks what the
 * screens show against the state that the game's managers hold. A test starts the game with Launch
 * or StartInCity, then drives it by the texts on its widgets or through HeroPilot. Waits run
 * through PassUntil, which takes a condition and often a limit. Two tests first play a block
 * through InEarlierRun and then start again, to see what the game has kept. Environment variables
 * and device facts are set before the launch that is to meet them.
 */
#include <fstream>

#include "content/vehicles/ParkingPlace.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Containers.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/system/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "game/economy/equipment/BodyArmorManager.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/audio/BackgroundMusic.h"
#include "game/foundation/audio/SoundManager.h"
#include "game/foundation/benchmark/PerformanceDetecting.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/settings/PanelSetting.h"
#include "game/foundation/settings/QualityManager.h"
#include "game/foundation/startup/Constants.h"
#include "game/player/progress/LevelManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/ui/effects/GifAnimator.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Spots.h"
#include "play/support/Steps.h"

namespace {

using namespace Engine;
using Game::Managers::SoundManager;
using Kr::Scripts::PanelSetting;
using Tools::HeroPilot;

// Adds to the play test two helpers that several steps here share: one to set a slider by touch,
// one to reach the music's audio source.
class PlayFoundation : public Testing::PlayTest {
protected:
    // Sets a slider by tapping its track at a share of its width from the left edge, halfway up.
    // On a track that starts at x 100 and is 200 wide, a share of 0.25 taps x 150. The slider's
    // screen must be open, as the widget found is used unchecked.
    void SlideTo(const std::string& slider, float share) {
        PointOf(slider);
        const Rect track = FindWidget(slider)->GetComponent<Gui::Rectangle>()->ScreenRect();
        TapAt({track.x + track.Width * share, track.Center().y});
    }

    // Asks for the source anew at each call, so a check reads the clip and position of that
    // moment.
    static Ref<AudioSource> Speaker() { return BackgroundMusic::instance()->GetAudioSource(); }
};

TEST_F(PlayFoundation, AFirstLaunchFillsTheBarAndReachesHomeAndTheCity) {
    Launch();
    const auto bar = SceneObject::Find("Loading")->GetComponent<Gui::Slider>();
    // The spinner beside the bar shows its frames in order, round and round.
    const auto spinner = SceneObject::Find("Spinner")->GetComponent<GifAnimator>();
    ASSERT_EQ(spinner->m_Images.size(), 8u);
    // Finds the shown frame's index by comparing the target's sprite with each frame's, and gives
    // -1 when none matches.
    const auto shownFrame = [&] {
        for (std::size_t frame = 0; frame < spinner->m_Images.size(); ++frame)
            if (spinner->m_TargetImage->Sprite == spinner->m_Images[frame].Frame) return static_cast<int>(frame);
        return -1;
    };
    // Starting with the frame now shown keeps the list from being empty, which back() below relies
    // on.
    std::vector<int> frames{shownFrame()};
    // The condition returns false each time, so this runs out its half second and serves to sample
    // the spinner, noting a frame when it differs from the last one noted.
    PassUntil(
        [&] {
            if (shownFrame() != frames.back()) frames.push_back(shownFrame());
            return false;
        },
        0.5f);
    // Four entries mean at least three changes; without this floor a spinner that stood still
    // would pass the loop below, which would have nothing to compare.
    ASSERT_GE(frames.size(), 4u);
    // The remainder wraps the order round: after frame 7 comes (7 + 1) % 8 = 0. A skipped frame
    // breaks the chain.
    for (std::size_t next = 1; next < frames.size(); ++next) EXPECT_EQ(frames[next], (frames[next - 1] + 1) % 8);
    Shot("splash");
    EXPECT_GT(bar->Value(), 0.2f);
    ASSERT_TRUE(PassUntil([&] { return bar->Value() == 1; }));
    // Half a second after the bar is full the poster still covers the change of scene, and the
    // home screen's button can't be found yet.
    Pass(0.5f);
    EXPECT_TRUE(SceneObject::Find("Transition/Poster")->IsActive());
    EXPECT_FALSE(FindWidget("Play"));

    // The button was absent a moment ago, so it is pointed at before its image is read through an
    // unchecked pointer.
    PointOf("Play");
    // The Play button's glint and the rewards button's shine move over the home screen.
    const auto playLook = FindWidget("Play")->GetComponent<Gui::Image>()->Material;
    const auto rewardsLook = FindWidget("Daily Rewards")->GetComponent<Gui::Image>()->Material;
    ASSERT_TRUE(playLook && rewardsLook);
    EXPECT_EQ(rewardsLook->ShaderName(), "UI/Shine");
    const float glint = playLook->GetFloat("_TimeController");
    Pass(0.25f);
    EXPECT_GT(playLook->GetFloat("_Width"), 0);
    EXPECT_NE(playLook->GetFloat("_TimeController"), glint);
    // Waits for the shine to be between 0.3 and 0.7 of its way, so the shot that follows catches
    // it in the middle.
    EXPECT_TRUE(PassUntil(
        [&] {
            const float at = rewardsLook->GetFloat("_ShineLocation");
            return at > 0.3f && at < 0.7f;
        },
        6));
    Shot("home");
    Tap("Play");
    Pass(1.5f);
    // The handle taken during loading tests false once its object is gone, which shows that the
    // loading scene was taken down.
    EXPECT_FALSE(bar);
    EXPECT_TRUE(HeroPilot::IsOnHisFeet());
}

TEST_F(PlayFoundation, ASeedThatIsNoWholeNumberStopsTheTestSayingWhatIsWrong) {
    // Several of these would get through strtoull alone, which skips leading space, accepts a
    // minus sign and stops quietly at the first odd character. The number that ends in 616 is 2 to
    // the power of 64, one above the largest allowed.
    for (const std::string bad :
         {"abc", "7x", "", " 7", "-3", "1.5", "+", "+-3", "18446744073709551616", "99999999999999999999999"}) {
        setenv("TALLGATE_SEED", bad.c_str(), 1);
        try {
            Launch();
            ADD_FAILURE() << "The game started with the seed \"" << bad << '"';
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(),
                      "TALLGATE_SEED is \"" + bad +
                          "\", where it should be a whole number from 0 to 18446744073709551615, such as 2");
        }
        // Runs whether the launch threw or not, so the next seed starts from a game that has been
        // shut down.
        Quit();
    }

    // The first number that the game draws once it has started with the variable set so, or unset.
    const auto firstDraw = [&](const char* seed) {
        if (seed) {
            setenv("TALLGATE_SEED", seed, 1);
        } else {
            unsetenv("TALLGATE_SEED");
        }
        Launch();
        // Has to be read before anything else draws, and before Quit, as the generator is shared
        // by the whole game.
        const std::uint32_t draw = Random::Shared().Next();
        Quit();
        return draw;
    };
    // With no variable set the game plays as with seed 1.
    EXPECT_EQ(firstDraw(nullptr), firstDraw("1"));
    EXPECT_EQ(firstDraw("+7"), firstDraw("7"));
    EXPECT_NE(firstDraw("7"), firstDraw("1"));
    // Both ends of the range are accepted, and they give different games.
    EXPECT_NE(firstDraw("0"), firstDraw("18446744073709551615"));
}

TEST_F(PlayFoundation, AShotFolderThatCannotBeMadeStopsTheTestSayingWhatIsWrong) {
    const std::string file = TempFolder() + "/plain";
    // The temporary stream closes at the end of this statement, so the plain file is in place
    // before the first launch.
    std::ofstream(file) << "not a folder";
    // Three ways to fail: no name at all, a name taken by a plain file, and a folder beneath that
    // file. The last expects no system reason in the text.
    for (const auto& [bad, says] : {std::pair<std::string, std::string>{"", "an empty text names no folder"},
                                    {file, "cannot make or write in the folder " + file + ": Not a directory"},
                                    {file + "/shots", "cannot make or write in the folder " + file + "/shots"}}) {
        setenv("TALLGATE_SHOTS", bad.c_str(), 1);
        try {
            Launch();
            ADD_FAILURE() << "The game started with the shots in \"" << bad << '"';
        } catch (const std::invalid_argument& error) {
            // Finding the text at position 0 makes this a check of the message's beginning;
            // whatever follows it is free to differ.
            EXPECT_EQ(std::string(error.what()).find("TALLGATE_SHOTS is \"" + bad + "\": " + says), 0) << error.what();
        }
        Quit();
    }
    // The environment belongs to the whole process, so a bad folder left in it would outlast this
    // test.
    unsetenv("TALLGATE_SHOTS");
}

TEST_F(PlayFoundation, SettingsHoldAfterTheGameIsKilled) {
    // The block ends right after the last choice, with no tap on a button that closes or confirms
    // the settings, so each value must have been kept as it was set.
    InEarlierRun([&] {
        StartInCity();
        Tap("Pause");
        Tap("Settings");
        Tap("Sound");
        SlideTo("Music volume", 0.25f);
        Tap("Controls");
        SlideTo("Sensitivity", 0.9f);
        Tap("Game");
        Tap("Low");
        Shot("settings");
    });
    StartInCity();
    // A tap lands near the wanted share, not exactly on it, hence the margin: anything from 0.19
    // to 0.31 passes.
    EXPECT_NEAR(SoundManager::instance().GetMusicValue(), 0.25f, 0.06f);
    EXPECT_GT(QualityManager::CameraSensitivity(), 1.7f);
    EXPECT_EQ(PanelSetting::currentIndexSetting, 0);
}

TEST_F(PlayFoundation, TheRadioPlaysOnUnheardAndGivesWayToTheMusic) {
    StartInCity();
    HeroPilot hero(*this);
    hero.Enter(SceneObject::Find("SedanPlace")->GetComponent<Content::Vehicles::ParkingPlace>()->Vehicle());
    // Either station may be on when he gets in; the assertion after this fails if neither is.
    const std::string station = Sees("Skyline FM") ? "Skyline FM" : "Low Tide Radio";
    ASSERT_TRUE(Sees(station));
    // Catches a song within its first ten seconds, so that the five seconds spent on another
    // station don't run past its end.
    ASSERT_TRUE(PassUntil([] { return Speaker()->PlayPosition() < 10; }, 60));
    Pass(0.5f);
    const Ref<AudioClip> song = Speaker()->Clip;
    const float left = Speaker()->PlayPosition();

    Press(Key::X);
    EXPECT_NE(Speaker()->Clip, song);
    Pass(5);
    Press(Key::Z);
    EXPECT_EQ(Speaker()->Clip, song);
    // The song went on while another was heard: left at 3 seconds, it should be found near 8, not
    // at 3 again and not at 0.
    EXPECT_NEAR(Speaker()->PlayPosition(), left + 5, 0.5f);

    hero.Leave();
    Pass(1);
    EXPECT_TRUE(Speaker()->IsPlaying());
    // Out of the car the speaker must be playing one of the music's own clips, not a station's
    // song.
    EXPECT_TRUE(Contains(BackgroundMusic::instance()->Clips, Speaker()->Clip));
}

TEST_F(PlayFoundation, TheOlderWayInPassesTheGateAndTheBenchmarkOnce) {
    // True once the notice exists, is active in the scene and has faded in fully; the first test
    // guards the two that use the pointer.
    const auto noticeShows = [] {
        const auto notice = SceneObject::Find("Privacy notice");
        return notice && notice->IsActiveInScene() && notice->GetComponent<Gui::CanvasGroup>()->Alpha == 1;
    };
    InEarlierRun([&] {
        Launch("Privacy");
        PointOf("Accept");
        Shot("privacy gate");
        Tap("Accept");
        // The menu hands a first launch to the benchmark, which fills its bar and returns.
        ASSERT_TRUE(PassUntil([] { return static_cast<bool>(SceneObject::Find("Benchmark")); }));
        EXPECT_FALSE(Sees("Levels"));
        Pass(3);
        Shot("benchmark");
        EXPECT_TRUE(Sees("%"));
        ASSERT_TRUE(PassUntil([&] { return Sees("Levels"); }, 20));
        EXPECT_TRUE(Game::GlobalComponent::PerformanceDetecting::IsDone());
        EXPECT_EQ(QualityManager::QualityLevel(), 6);
        EXPECT_EQ(QualityManager::FarClipPlane(), 450);
        // The music stays muted for as long as the notice waits for its answer, and comes back
        // within three seconds of Confirm.
        ASSERT_TRUE(PassUntil(noticeShows, 2));
        EXPECT_TRUE(SoundManager::instance().MusicMuted());
        Shot("privacy notice");
        Tap("Confirm");
        ASSERT_TRUE(PassUntil([] { return !SoundManager::instance().MusicMuted(); }, 3));

        Tap("Settings");
        EXPECT_TRUE(Sees("Music"));
        Shot("menu settings");
        Tap("Back");
        Tap("Levels");
        Shot("levels");
        Tap("Level");
        EnterCity();
        EXPECT_TRUE(HeroPilot::IsOnHisFeet());
        // An easily recognised sum, looked for again after the new game at the end.
        Game::Character::PlayerInfoManager::SetMoney(12345);
    });
    // The next launch passes the gate and the benchmark without a word, and the notice stays away.
    Launch("Privacy");
    ASSERT_TRUE(PassUntil([&] { return Sees("Levels"); }, 3));
    // In the earlier run the notice had two seconds to appear, so its absence counts only after
    // the same time.
    Pass(2);
    EXPECT_FALSE(SceneObject::Find("Benchmark"));
    EXPECT_FALSE(noticeShows());
    Shot("menu");

    // A new game forgets the money, behind a loading bar.
    Tap("New game");
    ASSERT_TRUE(Sees("All progress will be lost."));
    Tap("Yes");
    ASSERT_TRUE(PassUntil([] { return Sees("Loading the city"); }, 2));
    Shot("loading");
    EnterCity();
    EXPECT_TRUE(HeroPilot::IsOnHisFeet());
    EXPECT_NE(Game::Character::PlayerInfoManager::Money(), 12345);
}

TEST_F(PlayFoundation, ASlowDeviceIsAskedAndMayPlayAnyway) {
    // Must be set before the launch, since the check of the device runs in the scene that is
    // launched here.
    Device::Facts().MemoryMegabytes = 512;
    Launch(EnumName(Constants::Scenes::PerformanceDetecting));
    ASSERT_TRUE(Sees("A slow device"));
    Shot("slow device");
    // The question has to stand until it is answered: a second later it still shows and the
    // benchmark isn't marked as done.
    Pass(1);
    EXPECT_TRUE(Sees("A slow device"));
    EXPECT_FALSE(Game::GlobalComponent::PerformanceDetecting::IsDone());
    Tap("Play anyway");
    ASSERT_TRUE(PassUntil([] { return Sees("Levels"); }, 3));
    EXPECT_TRUE(Game::GlobalComponent::PerformanceDetecting::IsDone());
}

TEST_F(PlayFoundation, AShopLeftAfterARestartFreedItsBlockLeavesTheControlsFree) {
    using Kr::Scripts::GlobalVariables;
    StartInCity();
    Tap("Skip tutorial");
    Tap("Shop");
    Pass(0.4f);
    ASSERT_EQ(GlobalVariables::blockInput, 1);
    GlobalVariables::blockInput = 0;  // What a restart behind the shop does to every block.
    // With the count already at 0, a shop that took its own block off regardless would leave -1,
    // and the check for 0 below would fail.
    Tap("Back");
    ASSERT_TRUE(PassUntil([] { return Time::Scale() == 1; }));
    EXPECT_EQ(GlobalVariables::blockInput, 0);
}

TEST_F(PlayFoundation, TheTenthDeathShowsItsAchievementAndTheRestartStillEnds) {
    using Kr::Scripts::GlobalVariables;
    using DamageType = Game::Character::CharacterController::DamageType;
    StartInCity();
    Tap("Skip tutorial");
    // The achievement comes with the tenth respawn, behind the restart's cover, and stops the game.
    for (int death = 1; death <= 10; ++death) {
        HeroPilot::Hero()->OnHit(DamageType::Instant, nullptr, 1e6f, {}, {});
        // Both waits are needed: without this one, the next could pass at once on a hero who has
        // yet to fall, and deaths would be miscounted.
        ASSERT_TRUE(PassUntil([] { return HeroPilot::Hero()->IsDead(); }, 2)) << death;
        ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead(); }, 10)) << death;
    }
    ASSERT_TRUE(PassUntil([&] { return Sees("Nine Lives and One"); }, 5));
    Pass(2);
    Shot("achievement");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Collect");
    ASSERT_TRUE(PassUntil([] { return Time::Scale() == 1; }, 3));
    // Collecting lets time run again, and the restart that was held up must then finish: no input
    // block left and the hero standing.
    EXPECT_TRUE(PassUntil([] { return GlobalVariables::blockInput == 0 && HeroPilot::IsOnHisFeet(); }, 5));
}

TEST_F(PlayFoundation, TheDebugPanelGrantsAndHurts) {
    using Game::Character::PlayerInfoManager;
    StartInCity();
    HeroPilot hero(*this);
    EXPECT_FALSE(Sees("Add money"));
    Press(Key::F9);
    ASSERT_TRUE(Sees("Add money"));
    Shot("debug panel");

    const int money = PlayerInfoManager::Money();
    Tap("Add money");
    EXPECT_GE(PlayerInfoManager::Money(), money + 1'000'000);
    const int gems = PlayerInfoManager::Gems();
    Tap("Add gems");
    EXPECT_GE(PlayerInfoManager::Gems(), gems + 10'000);
    // A reference, so the checks after each tap read the health as it is then.
    const auto& health = *HeroPilot::Hero()->Health;
    Tap("Full health");
    EXPECT_EQ(health.Max, 1'000'000);
    Tap("Hurt the hero");
    // One press takes 100 off the full 1,000,000 and leaves 999,900.
    EXPECT_EQ(health.Current, 1'000'000 - 100);
    Tap("Knock him down");
    Pass(0.5f);
    EXPECT_FALSE(HeroPilot::IsOnHisFeet());
    EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 10));

    // The training dummy counts what the fists do to it.
    Tap("Training dummy");
    Press(Key::F9);
    EXPECT_FALSE(Sees("Add money"));
    const auto dummy = SceneObject::Find("Training dummy");
    ASSERT_TRUE(dummy->IsActive());
    hero.AimAt(dummy->Position() + Vec3(0, 1.2f, 0));
    hero.Use(HeroPilot::Control::Fire, 1);
    Shot("training dummy");
    EXPECT_TRUE(PassUntil([&] { return WasLogged("Total damage: "); }, 11));
    // The space after the zero matters: it rules out a total of exactly 0 without also matching
    // one such as 0.5.
    EXPECT_FALSE(WasLogged("Total damage: 0 "));
    // The dummy stands for a gang member, whom an officer on the beat who sees it fires on, and the hero whom death
    // brings back beside it would be in the way.
    dummy->SetActive(false);

    // In body armour he still dies at the button, on his feet, lying down and seated, and the plate that he wears
    // stays on.
    using Prefabs::Effects::PowerShield::BodyArmorManager;
    Game::Shop::ShopManager::Instance()->Give(Game::Items::ItemsManager::Instance()->GetItem("Armour Plate"), false);
    BodyArmorManager::Instance()->ResurrectBodyArmor();
    Pass(0.2f);
    // The armour is held by reference and the plate's strength copied, so that the two can be
    // compared after each death.
    const auto& armour = BodyArmorManager::Instance()->BodyArmor;
    const float plate = armour.Current;
    ASSERT_GT(plate, 0);
    // Expects the panel closed and leaves it closed, since F9 toggles it. An unchanged plate shows
    // that the kill did not spend the armour first.
    const auto killInArmour = [&](const std::string& where) {
        Press(Key::F9);
        Tap("Kill the hero");
        Press(Key::F9);
        Pass(0.5f);
        Shot("killed in armour " + where);
        EXPECT_TRUE(HeroPilot::Hero()->IsDead()) << where;
        EXPECT_EQ(armour.Current, plate) << where;
    };
    killInArmour("on foot");
    ASSERT_TRUE(PassUntil(HeroPilot::IsInPlay, 12));
    Press(Key::F9);
    Tap("Knock him down");
    Press(Key::F9);
    // Makes sure that he is down before the kill, or the second case would merely repeat the
    // first.
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::IsOnHisFeet(); }, 1));
    killInArmour("lying down");
    ASSERT_TRUE(PassUntil(HeroPilot::IsInPlay, 12));
    Testing::GetIn(hero, Testing::NearestVehicle());
    killInArmour("seated");

    // Last, as the level-up shows its news over the game: a million points of experience carry the level of the shop
    // and the level screens a long way, a level and an upgrade point at a time.
    Press(Key::F9);
    const int level = PlayerInfoManager::Level();
    const int points = PlayerInfoManager::UpgradePoints();
    Tap("Add experience");
    EXPECT_GE(PlayerInfoManager::Level(), level + 40);
    // Each level gained brings one upgrade point: from level 3 to 45, the points must grow by 42.
    EXPECT_EQ(PlayerInfoManager::UpgradePoints() - points, PlayerInfoManager::Level() - level);
    // The threshold must match the formula at the level reached, so one left over from an earlier
    // level fails.
    EXPECT_EQ(Game::Character::Stats::LevelManager::Instance()->ExpForNextLevel,
              Game::Character::Stats::LevelManager::Instance()->CalculateExpForLvl(
                  PlayerInfoManager::Level(), Game::Character::Stats::LevelManager::Instance()->ExpForFirstLevel));
}

TEST_F(PlayFoundation, TheDebugPanelTakesTheHeroToTheMarkOnTheMap) {
    StartInCity();
    const Vec3 spot = Testing::Spots::OwnMark();
    // Far enough away that standing still can't pass for having arrived, which means within 8 of
    // the spot.
    ASSERT_GT(Vec3::Distance(spot, HeroPilot::Position()), 100);
    TapEach({"Open map", "Properties"});
    Shot("map");
    ASSERT_TRUE(FindWidget("Overhead map"));
    const Rect area = FindWidget("Overhead map")->GetComponent<Gui::Rectangle>()->ScreenRect();
    // The map's own camera turns the spot into shares of its view, and the same shares of the
    // widget's area give the point to tap.
    const Vec3 seen = Game::MiniMap::MiniMap::Instance()->MiniMapCamera->WorldToViewport(spot);
    TapAt(Gui::PointIn(area, {seen.x, seen.y}));
    Pass(0.3f);
    Shot("marked");
    EXPECT_LT(Vec3::Distance(Game::MiniMap::MiniMap::Instance()->UserMark->Position().Flat(), spot.Flat()), 8);
    TapEach({"Close", "Close map"});
    ASSERT_TRUE(PassUntil(HeroPilot::IsInPlay, 2));

    Press(Key::F9);
    Tap("Go to map mark");
    Press(Key::F9);
    const auto arrived = [&] { return Vec3::Distance(HeroPilot::Position().Flat(), spot.Flat()) < 8; };
    EXPECT_TRUE(PassUntil([&] { return arrived() && HeroPilot::IsOnHisFeet(); }, 5));
    // Checked again after a second, so that he must stay at the mark and not just pass through it.
    Pass(1);
    Shot("at the mark");
    EXPECT_TRUE(arrived());
    // Height needs its own check, because the distance in arrived is taken between flattened
    // positions.
    EXPECT_LT(std::abs(HeroPilot::Position().y - spot.y), 1) << "on the pavement, not above it";
}

}  // namespace
