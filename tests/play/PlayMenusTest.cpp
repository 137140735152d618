#include "content/Content.h"
#include "content/foundation/Foundation.h"
#include "content/interface/Menus.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/system/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/achievements/Achievement.h"
#include "game/foundation/audio/MusicList.h"
#include "game/foundation/localisation/LanguageType.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"
#include "game/quests/hub/QwestStart.h"
#include "game/ui/map/NavigatorConfig.h"
#include "game/ui/map/NavigatorItemUI.h"
#include "game/ui/minimap/MiniMap.h"
#include "packages/markers/MarkerSystem.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"

namespace {

using namespace Engine;
using Managers::Localization::LanguageType;
using Managers::Localization::LocalizationManager;

/// A text of each screen, as the English and the Russian file have it.
struct Reading {
    const char* English;
    const char* Russian;
};

constexpr Reading OnTheHomeScreen[] = {{"Play", "Играть"}, {"Daily Rewards", "Награды за вход"}, {"Quit", "Выход"}};
constexpr Reading InTheSettings[] = {{"Sound", "Звук"},         {"Controls", "Управление"},
                                     {"Graphics", "Графика"},   {"Medium", "Средняя"},
                                     {"Detail", "Детализация"}, {"View distance", "Дальность обзора"},
                                     {"Language", "Язык"},      {"Job arrow", "Стрелка к цели"}};
constexpr Reading OnTheControlsPage[] = {{"Look speed", "Скорость обзора"}};
constexpr Reading InThePause[] = {
    {"Resume", "Продолжить"}, {"Achievements", "Достижения"}, {"Rate Us", "Оцените нас"}, {"Credits", "Авторы"}};
constexpr Reading InTheShop[] = {
    {"Weapons", "Оружие"}, {"Vehicles", "Транспорт"}, {"Pistols", "Пистолеты"}, {"UNEQUIP", "УБРАТЬ"}};
constexpr Reading InTheDailyRewards[] = {{"Claim today", "Забрать сегодня"}, {"Claim", "Забрать"}};
constexpr Reading OnTheMap[] = {{"Legend", "Обозначения"}, {"Route here", "Маршрут сюда"}, {"Metro", "Метро"}};

class PlayMenus : public Testing::PlayTest {
protected:
    /// Each text shows in the language, and none in the other one.
    static void ExpectReadings(std::span<const Reading> readings, LanguageType language) {
        for (const Reading& reading : readings) {
            const bool russian = language == LanguageType::Ru;
            const char* shown = russian ? reading.Russian : reading.English;
            const char* other = russian ? reading.English : reading.Russian;
            EXPECT_TRUE(Sees(shown)) << shown << " in " << fmt::format("{}", fmt::join(VisibleTexts(), " | "));
            EXPECT_FALSE(std::ranges::count(VisibleTexts(), std::string(other))) << other;
        }
    }

    /// Two fingers on either side of the point, from one gap to another, over a third of a second.
    void Pinch(Vec2 centre, float fromGap, float toGap) {
        constexpr int Steps = 20;
        const auto place = [&](int finger, float gap) { return centre + Vec2(finger == 0 ? -gap : gap, 0) / 2; };
        FingerDown(0, place(0, fromGap));
        FingerDown(1, place(1, fromGap));
        PassFrames();
        for (int step = 1; step <= Steps; ++step) {
            const float gap = fromGap + (toGap - fromGap) * static_cast<float>(step) / Steps;
            FingerMove(0, place(0, gap));
            FingerMove(1, place(1, gap));
            PassFrames();
        }
        FingerUp(0, place(0, toGap));
        FingerUp(1, place(1, toGap));
        PassFrames(2);
    }

    /// The count on a button's badge, or an empty text while the badge is out of sight.
    static std::string BadgeOn(const std::string& button) {
        const auto badge = FindWidget(button)->FindDescendant("Badge");
        if (badge->GetComponent<Gui::CanvasGroup>()->Alpha < 1) return "";
        return badge->GetComponentInChildren<Gui::Label>()->Text;
    }

    /// The credits that are open name each station of the radio once, with its tracks.
    static void ExpectCredits() {
        const auto stations = Content::RadioStations();
        ASSERT_FALSE(stations->m_Details.empty());
        for (const auto& station : stations->m_Details) {
            const std::string name = Text::ToUpper(station.Name);
            EXPECT_EQ(std::ranges::count(VisibleTexts(), name), 1) << name;
            for (const auto& track : station.AudioClips) EXPECT_TRUE(Sees(track->AssetName())) << track->AssetName();
        }
    }

    /// With the mouse, as a player at a desk does.
    void Click(const std::string& widget) {
        Input::PostMousePosition(PointOf(widget));
        PassFrames(2);
        Press(Key::MouseLeft);
    }

    /// From the settings, which are open.
    void ChooseLanguage(const char* option) {
        Click("Languages");
        Pass(0.3f);
        Click(option);
        Pass(0.3f);
    }

    /// Chooses the language in the settings, which are open, and reads them and their controls page in it before
    /// closing them.
    void SwitchTheSettingsTo(LanguageType language) {
        const bool russian = language == LanguageType::Ru;
        ChooseLanguage(russian ? "РУССКИЙ" : "ENGLISH");
        EXPECT_EQ(LocalizationManager::Instance()->GetCurrentLanguageType(), language);
        EXPECT_EQ(BaseProfile::GetValue<LanguageType>(LocalizationManager::LanguageKey), language);
        // The settings that are open change under his finger.
        ExpectReadings(InTheSettings, language);
        Shot(russian ? "settings" : "settings in English");
        Tap(russian ? "Управление" : "Controls");
        ExpectReadings(OnTheControlsPage, language);
        Tap(russian ? "Игра" : "Game");
        Tap("Close");
        Pass(0.6f);
    }
};

TEST_F(PlayMenus, RussianRelabelsEveryScreenAtOnceAndEnglishComesBack) {
    Launch();
    ASSERT_TRUE(PassUntil([] { return static_cast<bool>(FindWidget("Play")); }, 30));
    ExpectReadings(OnTheHomeScreen, LanguageType::En);
    Tap("Settings");
    Pass(0.6f);
    SwitchTheSettingsTo(LanguageType::Ru);
    ExpectReadings(OnTheHomeScreen, LanguageType::Ru);
    Shot("home screen");
    // The days' buttons too; the days' numbers stay as the game holds them, as the language file lacks them.
    Tap("Награды за вход");
    Pass(1);
    ExpectReadings(InTheDailyRewards, LanguageType::Ru);
    EXPECT_TRUE(Sees("Day 1"));
    Shot("daily rewards");
    // And a day that is claimed says so in Russian.
    Tap("Забрать сегодня");
    Pass(0.6f);
    EXPECT_TRUE(Sees("Получено"));
    EXPECT_FALSE(Sees("Claimed"));
    Shot("daily reward claimed");
    Tap("Close");
    Pass(0.6f);

    EnterCity();
    Tap("Shop");
    Pass(0.8f);
    ExpectReadings(InTheShop, LanguageType::Ru);
    Shot("shop");
    Tap("Back");
    Pass(0.6f);
    Tap("Open map");
    Pass(0.6f);
    ExpectReadings(OnTheMap, LanguageType::Ru);
    Shot("map");
    Tap("Close map");
    Pass(0.6f);
    // A text that the language file lacks shows as the game holds it.
    EXPECT_TRUE(Sees("Lvl 1"));
    EXPECT_TRUE(Sees("Пропуск"));
    Shot("hud");
    // At a keyboard the tutorial's skip button names its key under the word.
    Press(Key::W);
    Pass(0.3f);
    EXPECT_TRUE(Sees("Пропуск"));
    EXPECT_TRUE(Sees("(K)"));
    EXPECT_FALSE(std::ranges::count(VisibleTexts(), std::string("Skip")));
    Shot("hud at a keyboard");
    Tap("Pause");
    Pass(0.5f);
    ExpectReadings(InThePause, LanguageType::Ru);
    Shot("pause");

    Tap("Settings");
    Pass(0.6f);
    SwitchTheSettingsTo(LanguageType::En);
    ExpectReadings(InThePause, LanguageType::En);
    Tap("Resume");
    Pass(0.6f);
    Tap("Open map");
    Pass(0.6f);
    ExpectReadings(OnTheMap, LanguageType::En);
}

TEST_F(PlayMenus, TheLanguageChosenIsTheOneOfTheNextStart) {
    InEarlierRun([&] {
        Launch();
        ASSERT_TRUE(PassUntil([] { return static_cast<bool>(FindWidget("Play")); }, 30));
        Tap("Settings");
        Pass(0.6f);
        ChooseLanguage("РУССКИЙ");
        Tap("Close");
        Pass(0.6f);
        Quit();
    });
    Launch();
    ASSERT_TRUE(PassUntil([] { return static_cast<bool>(FindWidget("Play")); }, 30));
    EXPECT_EQ(LocalizationManager::Instance()->GetCurrentLanguageType(), LanguageType::Ru);
    ExpectReadings(OnTheHomeScreen, LanguageType::Ru);
}

TEST_F(PlayMenus, TheCreditsListEachRadioStationWithItsTracksOnce) {
    Launch(Content::OlderGameMenuSceneName);
    Pass(1);
    Tap("Pause");
    Pass(1);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Tap("Credits");
        Pass(1);
        ExpectCredits();
        Shot("credits");
        Tap("Back");
        Pass(1);
    }
}

TEST_F(PlayMenus, ThePauseMenuOpensTheCreditsDownToTheirLastTrackAndClosesThem) {
    StartInCity();
    Tap("Skip tutorial");
    const auto& stations = Content::RadioStations()->m_Details;
    const std::string lastTrack = stations.back().AudioClips.back()->AssetName();
    // The label of the track, and the part of the list that shows.
    const auto track = [&]() -> std::pair<Rect, Rect> {
        for (const auto& label : FindAllInScenes<Gui::Label>()) {
            if (label->IsActiveAndEnabled() && label->Text == lastTrack)
                return {label->Box()->ScreenRect(), label->GetComponentInParent<Gui::Clip>()->Box()->ScreenRect()};
        }
        return {};
    };
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Press(Key::P);
        Pass(0.5f);
        Tap("Credits");
        Pass(0.6f);
        ExpectCredits();
        Shot("credits");
        // Within the part of the list that shows.
        const auto [last, list] = track();
        ASSERT_GT(list.Width, 0);
        EXPECT_GE(last.y, list.y - 1);
        Tap("Close");
        Pass(0.6f);
        EXPECT_FALSE(Sees(Text::ToUpper(stations.front().Name)));
        EXPECT_TRUE(Sees("Resume"));
        Tap("Resume");
        Pass(0.6f);
    }
}

TEST_F(PlayMenus, TheFullMapExplainsItsMarksAndBothMapsZoomUnderAPinch) {
    StartInCity();
    Tap("Open map");
    Pass(0.6f);
    const auto legend = Kr::Scripts::NavigatorConfig::Instance();
    std::vector<Ref<Kr::Scripts::NavigatorItemUI>> lines;
    for (const auto& line : FindAllInScenes<Kr::Scripts::NavigatorItemUI>())
        if (line->Object().IsActiveInScene()) lines.push_back(line);
    ASSERT_EQ(lines.size(), legend->Elements.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        EXPECT_EQ(lines[index]->nameTxt->Text, legend->Elements[index].title);
        EXPECT_EQ(lines[index]->icon->Sprite, legend->Elements[index].icon);
    }
    EXPECT_TRUE(Sees("Story"));
    EXPECT_TRUE(Sees("Metro"));
    // A tap on a line unfolds what it stands for, and a second folds it again.
    const std::string story = legend->Elements.front().description;
    const Vec2 first = MiddleOf(lines.front()->nameTxt->Object());
    TapAt(first);
    Pass(0.3f);
    EXPECT_TRUE(Sees(story));
    Shot("legend");
    TapAt(first);
    Pass(0.3f);
    EXPECT_FALSE(Sees(story));

    // Two fingers closing zoom the map out, and spreading zoom it back in.
    const auto& markers = *Markers::MarkerSystem::Instance();
    const Vec2 middle = Screen::Size() / 2 + Vec2(Screen::Size().x / 8, 0);
    const float opened = markers.Scale;
    Pinch(middle, Screen::Size().y * 0.5f, Screen::Size().y * 0.1f);
    EXPECT_LT(markers.Scale, opened - 0.3f);
    const float closed = markers.Scale;
    Shot("pinched");
    Pinch(middle, Screen::Size().y * 0.1f, Screen::Size().y * 0.5f);
    EXPECT_GT(markers.Scale, closed + 0.3f);

    // The same on the overhead map of the properties.
    Tap("Properties");
    Pass(0.8f);
    const auto camera = Game::MiniMap::MiniMap::Instance()->MiniMapCamera;
    const float whole = camera->OrthographicSize;
    const Vec2 map = PointOf("Overhead map");
    Pinch(map, Screen::Size().y * 0.1f, Screen::Size().y * 0.4f);
    EXPECT_LT(camera->OrthographicSize, whole - 50);
    Shot("overhead map");
    const float near = camera->OrthographicSize;
    Pinch(map, Screen::Size().y * 0.4f, Screen::Size().y * 0.1f);
    EXPECT_GT(camera->OrthographicSize, near + 50);
}

TEST_F(PlayMenus, TheHudsBadgesCountWhatWaitsAndTheLevelUpCallOpensTheUpgrades) {
    using Game::Character::PlayerInfoManager;
    using namespace Game::GlobalComponent::Qwest;
    StartInCity();
    Pass(1);
    EXPECT_EQ(BadgeOn("Upgrades"), "");
    EXPECT_FALSE(FindWidget("Level up"));
    PlayerInfoManager::SetUpgradePoints(3);
    Pass(1.5f);
    EXPECT_EQ(BadgeOn("Upgrades"), "3");
    const auto running = [] { return static_cast<int>(GameEventManager::Instance()->ActiveQwests.size()); };
    const int before = running();
    EXPECT_EQ(BadgeOn("Jobs"), before > 0 ? std::to_string(before) : "");

    // He takes a job on, and the jobs' button counts it.
    Ref<QwestStart> start;
    for (const auto& candidate : FindAllInScenes<QwestStart>())
        if (candidate->Qwest && candidate->Qwest->Name == "errands") start = candidate;
    ASSERT_TRUE(start);
    Tools::HeroPilot hero(*this);
    hero.Place(start->Object().Position() + Vec3(0, 0, -4), 0);
    hero.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([&] { return running() > before; }, 4));
    hero.Steer({});
    for (int line = 0; line < 8 && Time::Scale() == 0; ++line) Press(Key::Enter, 0.3f);
    Pass(1.5f);
    EXPECT_EQ(BadgeOn("Jobs"), std::to_string(running()));
    Shot("badges");
    Tap("Level up");
    Pass(0.6f);
    EXPECT_TRUE(Sees("Active powers"));
    Tap("Close");
    Pass(0.6f);
    PlayerInfoManager::SetUpgradePoints(0);
    Pass(1.5f);
    EXPECT_EQ(BadgeOn("Upgrades"), "");
    EXPECT_FALSE(FindWidget("Level up"));

    // The achievements still open, on their button in the pause.
    int open = 0;
    for (const auto& achievement : GameEventManager::Instance()->allAchievements)
        if (!achievement->achiveParams.isDone) ++open;
    ASSERT_GT(open, 0);
    Tap("Pause");
    Pass(1.5f);
    EXPECT_EQ(BadgeOn("Achievements"), std::to_string(open));
    Shot("pause");
}

}  // namespace
