#include "content/city/CityPlan.h"
#include "content/city/Places.h"
#include "content/foundation/Globals.h"
#include "content/interface/Menus.h"
#include "content/interface/OlderLevel.h"
#include "content/ui_kit/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/offers/OneTimeOffer.h"
#include "game/foundation/audio/SoundManager.h"
#include "game/foundation/localisation/LanguageType.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/save/SystemSettingsList.h"
#include "game/foundation/settings/PanelSetting.h"
#include "game/foundation/settings/QualityButton.h"
#include "game/foundation/settings/QualityManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"
#include "game/quests/hub/QwestPoint.h"
#include "game/quests/hub/QwestProfile.h"
#include "game/quests/hub/QwestProfileList.h"
#include "game/quests/hub/QwestStart.h"
#include "game/quests/hub/QwestVehiclePoint.h"
#include "game/quests/tutorial/TutorialData.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/dialogs/NewContentInfoView.h"
#include "game/ui/displays/ProgressBar.h"
#include "game/ui/displays/WinnerStarsController.h"
#include "game/ui/gps/GPSManager.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/Speedometer.h"
#include "game/ui/map/GPSController.h"
#include "game/ui/map/GPSLine.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/ui/marks/UIMarkViewBase.h"
#include "game/ui/menus/LevelButtonController.h"
#include "game/ui/menus/LevelsProfile.h"
#include "game/ui/menus/UIGame.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/ui/weapons/AttackIcon.h"
#include "game/ui/weapons/ChooseWeaponPanel.h"
#include "game/ui/weapons/CrosshairAnimation.h"
#include "game/ui/weapons/SelectWeaponDisplay.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/markers/IndicatorLayer.h"
#include "packages/markers/Marker.h"
#include "packages/markers/MarkerSystem.h"
#include "packages/services/Mediation.h"
#include "pilot/DrivingPilot.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Spots.h"
#include "play/support/Steps.h"
#include "play/support/Surroundings.h"

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
namespace CityPlan = Content::CityPlan;
using Kr::Scripts::GlobalVariables;
using Kr::Scripts::GPSController;
using Tools::HeroPilot;

// What opens each screen, and what closes it again.
constexpr std::pair<const char*, const char*> OnTheHomeScreen[] = {
    {"Shop", "Back"}, {"Daily Rewards", "Close"}, {"Settings", "Close"}};
constexpr std::pair<const char*, const char*> OnTheHud[] = {
    {"Upgrades", "Close"},        {"Shop", "Back"},
    {"Journal", "Close journal"}, {"Daily missions", "Close daily missions"},
    {"Video gifts", "Close"},     {"Help for a video", "Close"},
    {"Open the ring", "Done"},    {"Open map", "Close map"},
    {"Jobs", "Close jobs"},       {"Free gems", "Close"},
    {"Follow us", "Close"},       {"More rounds", "Close"}};
constexpr std::pair<const char*, const char*> InThePause[] = {
    {"Achievements", "Close"}, {"Prize Wheel", "Close"}, {"Exchange Gems", "Close"}, {"Buy a Level", "Close"},
    {"Buy VIP", "Close"},      {"Rate Us", "Close"},     {"Store", "Back"},          {"Settings", "Close"}};

constexpr const char* StoreTabs[] = {"Ammunition", "Supplies", "Power-ups", "Clothes", "Vehicles", "Accessories"};

bool IsShown(const Gui::Label& label) {
    const auto groups = label.Object().GetComponentsInParent<Gui::CanvasGroup>();
    // What a scroll list has moved out of its window is cut away.
    const auto clips = label.Object().GetComponentsInParent<Gui::Clip>();
    const Rect place = label.Box()->ScreenRect();
    return !label.Text.empty() && label.IsActiveAndEnabled() && label.Tint.a > 0 &&
           label.Object().WorldScale().x != 0 && place.Overlaps(Rect::FromCorners({}, Screen::Size())) &&
           std::ranges::none_of(groups, [](const auto& group) { return group->Alpha == 0; }) &&
           std::ranges::all_of(clips, [&](const auto& clip) { return clip->Box()->ScreenRect().Overlaps(place); });
}

/// Texts that do not fit their room or the screen, and controls that lie over one another.
std::vector<std::string> LayoutFaults() {
    constexpr float Slack = 2;  ///< Units, or pixels on the screen.
    std::vector<std::string> faults;
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    for (const auto& label : FindAllInScenes<Gui::Label>()) {
        if (!IsShown(*label)) continue;
        const Vec2 room = label->Box()->Size();
        const Vec2 wanted = label->PreferredSize();
        if (wanted.x > room.x + Slack || wanted.y > room.y + Slack)
            faults.push_back(
                fmt::format("\"{}\" needs {}x{} and has {}x{}", label->Text, wanted.x, wanted.y, room.x, room.y));
        const Rect place = label->Box()->ScreenRect();
        if (place.x < -Slack || place.y < -Slack || place.Max().x > screen.Width + Slack ||
            place.Max().y > screen.Height + Slack)
            faults.push_back(fmt::format("\"{}\" runs off the screen", label->Text));
    }
    std::vector<Ref<SceneObject>> controls;
    for (const auto& button : FindAllInScenes<Gui::Button>()) {
        if (Tools::Pilot::CanReach(button->Object())) controls.push_back(button->Object());
    }
    for (std::size_t first = 0; first < controls.size(); ++first) {
        for (std::size_t second = first + 1; second < controls.size(); ++second) {
            const auto& one = controls[first];
            const auto& other = controls[second];
            if (one->IsUnder(other) || other->IsUnder(one)) continue;
            const Rect a = Gui::Rectangle::Of(one)->ScreenRect();
            const Rect b = Gui::Rectangle::Of(other)->ScreenRect();
            const Vec2 shared{std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x),
                              std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y)};
            if (shared.x > Slack && shared.y > Slack)
                faults.push_back(fmt::format("[{}] lies over [{}]", one->Name(), other->Name()));
        }
    }
    return faults;
}

class PlayUi : public Testing::PlayTest {
protected:
    void ExpectBackInPlay() {
        Pass(0.6f);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(GlobalVariables::blockInput, 0);
        EXPECT_TRUE(FindWidget("Pause"));
    }

    static int HeldSlot() { return HeroPilot::Hero()->WeaponController()->CurrentSlotIndex(); }

    /// Puts him in a car that stands at the kerb of the road nearest to the point, with nothing else parked or
    /// driving by it. No police come for the car, nor for what he runs into on his way, so that nothing but the route
    /// decides where he drives.
    void TakeACarAtTheKerb(HeroPilot& hero, Vec3 near) {
        Testing::ClearParkingAround(near, 15);
        Testing::ClearTrafficCarsAround(near, 30);
        const auto car = Testing::ParkAtKerb(near);
        ASSERT_TRUE(car);
        Pass(0.5f);
        Testing::GetIn(hero, car);
        ASSERT_TRUE(HeroPilot::IsDriving());
        Game::Traffic::TrafficManager::Instance()->CalmDownCops();
        Kr::Scripts::KrTrafficManager::Instance()->SetStarOverride(0);
    }

    static float RouteLength() {
        const std::vector<Vec2>& points = Kr::Scripts::GPSLine::Instance()->line->Points;
        float length = 0;
        for (std::size_t i = 1; i < points.size(); ++i) length += Vec2::Distance(points[i - 1], points[i]);
        return length;
    }
};

TEST_F(PlayUi, EveryScreenOpensAndClosesByTouchAndByKey) {
    Launch();
    ASSERT_TRUE(PassUntil([] { return static_cast<bool>(FindWidget("Play")); }, 30));
    const auto openAndClose = [&](const char* opener, const char* closer) {
        SCOPED_TRACE(opener);
        const auto open = FindWidget(opener);
        ASSERT_TRUE(open);
        Tap(opener);
        Pass(0.6f);
        Shot(opener);
        const auto close = FindWidget(closer);
        ASSERT_TRUE(close && CanReach(close));
        EXPECT_FALSE(CanReach(open)) << "what is behind the screen takes no touch";
        Tap(closer);
        Pass(0.6f);
        EXPECT_FALSE(CanReach(close));
    };
    for (const auto& [opener, closer] : OnTheHomeScreen) {
        openAndClose(opener, closer);
        EXPECT_TRUE(FindWidget("Play"));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(GlobalVariables::blockInput, 0);
    }
    EnterCity();
    for (const auto& [opener, closer] : OnTheHud) {
        openAndClose(opener, closer);
        ExpectBackInPlay();
    }
    Tap("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    Pass(0.3f);
    Shot("pause");
    for (const auto& [opener, closer] : InThePause) {
        openAndClose(opener, closer);
        EXPECT_TRUE(CanReach(FindWidget("Resume")));
        EXPECT_EQ(Time::Scale(), 0);
    }
    Tap("Resume");
    ExpectBackInPlay();

    for (const auto& [key, text] : {std::pair(Key::P, "Resume"),
                                    {Key::M, "Route here"},
                                    {Key::Tab, "Damage"},
                                    {Key::L, "JOURNAL"},
                                    {Key::J, "DAILY MISSIONS"},
                                    {Key::U, "JOBS"},
                                    {Key::B, "Supplies"}}) {
        Press(key);
        Pass(0.5f);
        EXPECT_TRUE(Sees(text));
        Shot(text);
        Press(key);
        ExpectBackInPlay();
        EXPECT_FALSE(Sees(text));
    }
}

TEST_F(PlayUi, TheOfferAndTheNoteThatPlayBringsUpCloseBackToWhereHeWas) {
    using Game::Character::PlayerInfoManager;
    StartInCity();
    Tap("Skip tutorial");
    const auto slot = Game::Items::ItemsManager::Instance()->GetItem("Extra Slot");
    ASSERT_TRUE(slot);
    PlayerInfoManager::SetGems(100);
    // The one-time offer, turned down by either of its buttons.
    for (const char* closer : {"No thanks", "Close"}) {
        SCOPED_TRACE(closer);
        OneTimeOffer::Instance()->OfferItem(slot);
        Pass(0.4f);
        ASSERT_TRUE(Sees("Only Now"));
        Shot(fmt::format("offer {}", closer));
        Tap(closer);
        ExpectBackInPlay();
        EXPECT_FALSE(Sees("Only Now"));
        EXPECT_EQ(PlayerInfoManager::Gems(), 100);
    }

    // The notes of too few gems and too little money, over the shop, which each gives back.
    PlayerInfoManager::SetGems(0);
    PlayerInfoManager::SetMoney(0);
    Tap("Shop");
    Pass(0.4f);
    Tap("Pistols");
    for (const auto& [goods, note, closer] :
         {std::tuple("Sunspark", "Not enough gems", "OK"), {"Revolver", "Not enough money", "Close"}}) {
        SCOPED_TRACE(note);
        Tap(goods);
        Pass(0.4f);
        Tap("Buy");
        Pass(0.4f);
        ASSERT_TRUE(Sees(note));
        Shot(note);
        Tap(closer);
        Pass(0.4f);
        EXPECT_FALSE(Sees(note));
        EXPECT_TRUE(CanReach(FindWidget("Buy")));
    }
    Tap("Back");
    ExpectBackInPlay();
}

TEST_F(PlayUi, TheLevelAndVipPanelsThatTheStoreLeadsToGiveTheStoreBack) {
    StartInCity();
    Tap("Skip tutorial");
    Tap("Pause");
    Pass(0.5f);
    TapEach({"Store", "Accessories", "Bandana"}, 0.5f);
    for (const auto& [jump, panel] : {std::pair("Needs level", "Buy a Level"), {"Needs VIP", "Buy VIP level"}}) {
        SCOPED_TRACE(jump);
        Tap(jump);
        ASSERT_TRUE(PassUntil([&] { return Sees(panel); }, 2));
        Pass(0.6f);
        Shot(panel);
        EXPECT_FALSE(FindWidget(jump)) << "the store takes no touch behind it";
        Tap("Close");
        Pass(0.6f);
        EXPECT_FALSE(Sees(panel));
        EXPECT_TRUE(FindWidget(jump));
        EXPECT_EQ(Time::Scale(), 0);
    }
    Tap("Back");
    Pass(0.5f);
    Tap("Resume");
    ExpectBackInPlay();
}

TEST_F(PlayUi, DamagedSettingsFallBackToTheirDefaultsAndLoseNothingElse) {
    using Game::Managers::SoundManager;
    using Managers::Localization::LocalizationManager;
    InEarlierRun([&] {
        StartInCity();
        Game::Character::PlayerInfoManager::SetMoney(4321);
        Quit();
    });
    // Each setting that the settings screen shows, spoilt in the store.
    SaveStore::Open(TempFolder());
    for (const std::string& key :
         {std::string("cameraSensitivity"), std::string("MusicVolume"), std::string("SoundVolume"),
          EnumName(Game::GlobalComponent::SystemSettingsList::QualityLevel),
          EnumName(Game::GlobalComponent::SystemSettingsList::FarClipPlane),
          std::string(LocalizationManager::LanguageKey),
          EnumName(Game::GlobalComponent::Qwest::QwestProfileList::QwestArrow)})
        Preferences::SetString("v1_3_" + key, "{\"$content\":");
    SaveStore::Close();

    StartInCity();
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 4321);
    EXPECT_EQ(SoundManager::instance().GetMusicValue(), 1);
    EXPECT_EQ(SoundManager::instance().GetSoundValue(), 1);
    EXPECT_EQ(QualityManager::CameraSensitivity(), 1);
    EXPECT_EQ(QualityManager::FarClipPlane(), 450);
    EXPECT_TRUE(Game::GlobalComponent::Qwest::QwestProfile::QwestArrow());
    Tap("Pause");
    Tap("Settings");
    Pass(0.3f);
    Shot("settings");
    EXPECT_TRUE(Sees("AUTO"));
    // And they can be set again.
    Tap("Job arrow switch");
    Tap("Low");
    Tap("Sound");
    EXPECT_EQ(FindWidget("Music volume")->GetComponent<Gui::Slider>()->Value(), 1);
    EXPECT_TRUE(FindWidget("Music switch")->GetComponent<Gui::Toggle>()->IsOn());
    Tap("Controls");
    EXPECT_EQ(FindWidget("Sensitivity")->GetComponent<Gui::Slider>()->Value(), 1);
    Tap("Close");
    Tap("Resume");
    ExpectBackInPlay();
    EXPECT_FALSE(Game::GlobalComponent::Qwest::QwestProfile::QwestArrow());
    EXPECT_EQ(Kr::Scripts::PanelSetting::currentIndexSetting, 0);
}

TEST_F(PlayUi, TheSettingsOpenOnePageAtATimeAndTheirSwitchesAndDetailLevelsTakeHold) {
    using Game::Managers::SoundManager;
    StartInCity();
    Tap("Pause");
    Tap("Settings");
    Pass(0.3f);
    // The pause menu makes way for them, and comes back when they close.
    EXPECT_FALSE(Sees("Paused"));
    const auto check = [&](const std::string& page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(LayoutFaults(), std::vector<std::string>{});
        Shot("settings " + page);
    };
    const auto slide = [&](const std::string& slider, float share) {
        const Rect track = FindWidget(slider)->GetComponent<Gui::Rectangle>()->ScreenRect();
        TapAt({track.x + track.Width * share, track.Center().y});
        Pass(0.2f);
    };
    const auto lit = [](const std::string& level) {
        return FindWidget(level)
            ->GetComponentInChildren<Game::GlobalComponent::Quality::QualityButton>()
            ->OnStateObject->IsActive();
    };

    // The game's page comes first, alone.
    EXPECT_TRUE(Sees("View distance"));
    EXPECT_FALSE(Sees("Look speed"));
    EXPECT_FALSE(Sees("Music"));
    check("game");
    slide("View distance slider", 0.95f);
    EXPECT_GT(QualityManager::FarClipPlane(), 600);
    // Every detail level asks for the same light setting, which lights the first button.
    Tap("Ultra");
    Pass(3.5f);
    EXPECT_EQ(QualityManager::QualityLevel(), 6);
    EXPECT_EQ(QualityManager::FarClipPlane(), 450);
    EXPECT_EQ(FindWidget("View distance slider")->GetComponent<Gui::Slider>()->Value(), 450);
    EXPECT_TRUE(lit("Fast"));
    EXPECT_FALSE(lit("Ultra"));
    Shot("settings detail");

    // The switch silences a sound and moves its slider; on again, a silenced sound comes back at half.
    Tap("Sound");
    EXPECT_FALSE(Sees("View distance"));
    check("sound");
    const auto volume = FindWidget("Sound volume")->GetComponent<Gui::Slider>();
    const auto music = FindWidget("Music switch")->GetComponent<Gui::Toggle>();
    Tap("Sound switch");
    EXPECT_EQ(SoundManager::instance().GetSoundValue(), 0);
    EXPECT_EQ(volume->Value(), 0);
    EXPECT_TRUE(music->IsOn());
    Tap("Sound switch");
    EXPECT_EQ(SoundManager::instance().GetSoundValue(), 0.5f);
    EXPECT_EQ(volume->Value(), 0.5f);
    slide("Music volume", 0);
    EXPECT_FALSE(music->IsOn());
    Shot("settings music off");

    Tap("Controls");
    EXPECT_TRUE(Sees("Look speed"));
    EXPECT_FALSE(Sees("Music"));
    check("controls");
    Tap("Close");
    Pass(0.6f);
    EXPECT_TRUE(Sees("Paused"));
    Tap("Resume");
    ExpectBackInPlay();
}

TEST_F(PlayUi, WhatIsNewShowsOverTheHomeScreenOnceForEachVersion) {
    using Game::UI::NewContentInfoView;
    // The pages were read on an older version.
    SaveStore::Open(TempFolder());
    BaseProfile::StoreValue(std::string("0.0.1"), NewContentInfoView::VersionSaveKey);
    SaveStore::Close();
    const auto shows = [] {
        const auto popup = SceneObject::Find("What's new");
        return popup && popup->IsActiveInScene() && popup->GetComponent<Gui::CanvasGroup>()->Alpha == 1;
    };
    // The dots under the pages that are lit: the one of the page on show, and no other.
    const auto litDots = [] {
        std::vector<int> lit;
        const auto dots = SceneObject::Find("Page buttons");
        for (int dot = 0; dot < dots->ChildCount(); ++dot)
            if (dots->Child(dot)->GetComponent<Gui::Image>()->Tint == Content::Ui::Palette::Accent) lit.push_back(dot);
        return lit;
    };
    Launch();
    ASSERT_TRUE(PassUntil(shows, 30));
    // It waits under the loading picture until the home screen is there.
    ASSERT_TRUE(PassUntil([] { return static_cast<bool>(FindWidget("Next")); }, 30));
    EXPECT_TRUE(Sees("The Foreman"));
    EXPECT_FALSE(FindWidget("Play")) << "the pages cover the home screen";
    EXPECT_FALSE(FindWidget("Close"));
    EXPECT_EQ(litDots(), std::vector<int>{0});
    Shot("first page");

    // The next button turns the pages; on the last the close button takes its place.
    Tap("Next");
    ASSERT_TRUE(PassUntil([] { return Sees("The casino"); }, 2));
    Tap("Next");
    ASSERT_TRUE(PassUntil([] { return Sees("A seventh weapon"); }, 2));
    Pass(0.5f);
    EXPECT_FALSE(Sees("The casino")) << "only the page shown speaks";
    EXPECT_FALSE(FindWidget("Next"));
    EXPECT_EQ(litDots(), std::vector<int>{2});
    Shot("last page");
    Tap("Close");
    Pass(0.5f);
    EXPECT_FALSE(shows());
    EXPECT_TRUE(FindWidget("Play"));

    // The same version starts without it.
    Quit();
    Launch();
    ASSERT_TRUE(PassUntil([] { return static_cast<bool>(FindWidget("Play")); }, 30));
    Pass(1);
    EXPECT_FALSE(shows());
    EXPECT_TRUE(FindWidget("Play"));
}

TEST_F(PlayUi, AClickOrATapThatAWidgetTakesNeitherAttacksNorLooks) {
    using Game::Weapons::RangedWeapon;
    StartInCity();
    const auto gun = HeroPilot::Hero()->WeaponController()->CurrentWeapon().As<RangedWeapon>();
    ASSERT_TRUE(gun);
    const int loaded = gun->AmmoInCartridgeCount();
    const SceneObject& view = Camera::Main()->Object();
    const auto heading = [&] { return view.Euler().y; };
    const float facing = heading();
    const auto expectNoShotNorTurn = [&](const std::string& after) {
        Pass(0.5f);
        EXPECT_EQ(gun->AmmoInCartridgeCount(), loaded) << after;
        EXPECT_NEAR(Math::DeltaAngle(heading(), facing), 0, 1) << after;
    };

    // After the taps of the start, a click brings the mouse into play, and as it lands beside the buttons the game
    // takes the mouse; it fires nothing, as the mouse was free when it went down.
    const auto takeTheMouse = [&] {
        ClickAt(Screen::Size() * 0.5f);
        ASSERT_TRUE(Input::CursorLocked());
    };
    const auto pickAndReopen = [&](const std::string& how) {
        Click("Slot 2");
        ExpectBackInPlay();
        EXPECT_FALSE(Input::CursorLocked()) << how << ": the mouse stays with the buttons";
        expectNoShotNorTurn(how + ": a slot");
        Click("Open the ring");
        EXPECT_LT(Time::Scale(), 0.5f) << how << ": the ring opens again";
        Click("Done");
        ExpectBackInPlay();
        expectNoShotNorTurn(how + ": the ring's button");
    };

    // Opened by its key, the ring frees the mouse, which picks a slot and then goes for the ring's button.
    ASSERT_NO_FATAL_FAILURE(takeTheMouse());
    expectNoShotNorTurn("the click that takes the mouse");
    Press(Key::Tab);
    EXPECT_LT(Time::Scale(), 0.5f);
    Shot("ring under the mouse");
    pickAndReopen("after Tab");
    Shot("no shot after the ring");

    // Opened and closed by its key alone, the ring gives the mouse back to the game.
    ASSERT_NO_FATAL_FAILURE(takeTheMouse());
    Press(Key::Tab);
    Press(Key::Tab);
    ExpectBackInPlay();
    EXPECT_TRUE(Input::CursorLocked());

    // Freed with Escape for the HUD's buttons.
    Press(Key::Escape);
    ASSERT_FALSE(Input::CursorLocked());
    Click("Open the ring");
    EXPECT_LT(Time::Scale(), 0.5f);
    pickAndReopen("after Escape");

    // With a finger.
    TapEach({"Open the ring", "Slot 2"});
    ExpectBackInPlay();
    expectNoShotNorTurn("a tap on the ring");

    // A click beside the buttons takes the mouse back, and only the next one fires.
    ASSERT_NO_FATAL_FAILURE(takeTheMouse());
    expectNoShotNorTurn("the click that takes the mouse back");
    ClickAt(Screen::Size() * 0.5f);
    Pass(0.3f);
    EXPECT_LT(gun->AmmoInCartridgeCount(), loaded);
}

TEST_F(PlayUi, AThumbPicksAWeaponOnTheRingInSlowMotion) {
    using Game::Weapons::RangedWeapon;
    StartInCity();
    ASSERT_NE(HeldSlot(), 0);
    const auto weapons = HeroPilot::Hero()->WeaponController();
    const auto fireIcon = FindInScenes<Kr::Scripts::AttackIcon>()->icon;
    const auto inHand = [&] { return weapons->CurrentWeapon(); };
    // The HUD's weapon plate, the fire button and, for a gun, the rounds and the reload button show what he holds.
    const auto expectTheHudToShowIt = [&] {
        EXPECT_EQ(weapons->WeaponImage->Sprite, inHand()->image);
        EXPECT_EQ(fireIcon->Sprite, inHand()->iconAttack);
        const auto gun = inHand().As<RangedWeapon>();
        EXPECT_EQ(weapons->AmmoText->IsEnabled(), static_cast<bool>(gun));
        if (gun) EXPECT_EQ(weapons->AmmoText->Text, gun->AmmoCountText());
        EXPECT_EQ(static_cast<bool>(FindWidget("Reload")), static_cast<bool>(gun));
    };
    expectTheHudToShowIt();

    const Vec2 handle = PointOf("Weapon ring");
    FingerDown(0, handle);
    PassFrames(3);
    FingerMove(0, handle + Vec2(0, 60));
    PassFrames(3);
    EXPECT_LT(Time::Scale(), 0.5f);
    // The middle of the ring shows the slot under the thumb before he lets go.
    const auto preview = FindInScenes<Kr::Scripts::SelectWeaponDisplay>();
    const auto picked = weapons->WeaponSet.WeaponInstancedInSlot(0);
    ASSERT_TRUE(picked);
    EXPECT_EQ(preview->icon->Sprite, picked->image);
    EXPECT_FALSE(preview->ammoText->Object().Parent()->IsActiveInScene()) << "no rounds for bare hands";
    Shot("picking");
    FingerUp(0, handle + Vec2(0, 60));
    ExpectBackInPlay();
    EXPECT_EQ(HeldSlot(), 0);
    expectTheHudToShowIt();

    Press(Key::Tab);
    Pass(0.3f);
    // Each of the ring's six places lies in the direction in which a drag picks it.
    const Vec2 middle =
        Gui::Rectangle::Of(FindInScenes<Kr::Scripts::ChooseWeaponPanel>()->center)->ScreenRect().Center();
    for (int slot = 0; slot < 6; ++slot) {
        const Vec2 way = MiddleOf(FindWidget(fmt::format("Slot {}", slot))) - middle;
        const float clockwise = std::fmod(std::atan2(way.x, way.y) * Math::RadToDeg + 360, 360);
        EXPECT_LT(std::abs(std::remainder(clockwise - 60.0f * static_cast<float>(slot), 360.0f)), 25) << slot;
    }
    const auto gun = weapons->WeaponSet.WeaponInstancedInSlot(2).As<RangedWeapon>();
    ASSERT_TRUE(gun);
    EXPECT_EQ(preview->icon->Sprite, picked->image) << "first the weapon in hand";
    Tap("Slot 2");
    ExpectBackInPlay();
    EXPECT_EQ(HeldSlot(), 2);
    expectTheHudToShowIt();

    // A shot spreads the crosshair, and the reload bar fills while he reloads.
    HeroPilot hero(*this);
    const auto crosshair = FindInScenes<Kr::Scripts::CrosshairAnimation>();
    const auto spread = [&] { return crosshair->Object().Child(0)->LocalPosition().XY().Length(); };
    const float resting = spread();
    const int loaded = gun->AmmoInCartridgeCount();
    hero.Hold(HeroPilot::Control::Fire);
    EXPECT_TRUE(PassUntil([&] { return spread() > resting + 1; }, 0.5f));
    hero.Release(HeroPilot::Control::Fire);
    EXPECT_LT(gun->AmmoInCartridgeCount(), loaded);
    EXPECT_EQ(weapons->AmmoText->Text, gun->AmmoCountText());
    EXPECT_TRUE(PassUntil([&] { return spread() <= resting + 0.01f; }, 2)) << "and springs back";
    const auto reloading = FindInScenes<Kr::Scripts::HUDManager>()->progressBar;
    hero.Use(HeroPilot::Control::Reload);
    EXPECT_TRUE(PassUntil([&] { return reloading->IsActiveInScene(); }, 1));
    // Halfway through, the bar's drawn fill stands at the reload's progress, not full.
    const auto bar = reloading->GetComponentInChildren<Kr::Scripts::ProgressBar>(Inactive::Include);
    ASSERT_TRUE(bar);
    const auto fill = bar->GetComponent<Gui::Image>();
    EXPECT_TRUE(PassUntil([&] { return gun->GetRechargeStatus() >= 0.5f; }, 4));
    ASSERT_TRUE(fill->Material) << "the bar's fill must be drawn by its material";
    const float shown = fill->Material->GetFloat("_FillAmount");
    EXPECT_GT(shown, 0.3f);
    EXPECT_LT(shown, 0.8f);
    Shot("reloading");
    EXPECT_TRUE(PassUntil([&] { return !reloading->IsActiveInScene(); }, 4));
    EXPECT_EQ(weapons->AmmoText->Text, gun->AmmoCountText());
}

TEST_F(PlayUi, ARouteSetOnTheMapShortensAsHeGoes) {
    StartInCity();
    // A job out at sea, far from every road, neither switches the GPS on nor ends a route.
    const Vec3 atSea = Spots::AtSea();
    const auto routeShows = [] { return Kr::Scripts::GPSLine::Instance()->Object().IsActiveInScene(); };
    GPSController::Instance()->RequestGPSWorldTarget(atSea);
    Pass(1);
    EXPECT_FALSE(routeShows());
    Tap("Open map");
    Pass(0.5f);
    const Vec2 middle = Screen::Size() / 2;
    Drag(middle + Vec2(250, 150), middle - Vec2(250, 100), 1);
    Pass(1);
    Tap("Route here");
    Pass(1);
    Shot("route");
    Tap("Close map");
    ExpectBackInPlay();
    const float before = RouteLength();
    EXPECT_GT(before, 100);
    GPSController::Instance()->RequestGPSWorldTarget(atSea);
    Pass(1);
    EXPECT_TRUE(routeShows());
    EXPECT_NEAR(RouteLength(), before, 1);
    // From the kerb nearest to him on, it keeps to the roads.
    const auto& profile = Markers::MarkerSystem::Instance()->Profile;
    const auto onTheWorld = [&](Vec2 point) {
        const Vec2 unit = profile.UnitScale();
        return profile.WorldBounds.Center + Vec3(point.x / unit.x, 0, point.y / unit.y);
    };
    NavFilter roads;
    roads.AreaMask = Navigation::AreaMaskNamed("Road");
    const std::vector<Vec2>& corners = Kr::Scripts::GPSLine::Instance()->line->Points;
    for (std::size_t i = 1; i < corners.size(); ++i)
        EXPECT_TRUE(Navigation::NearestPoint(onTheWorld(corners[i]), 1, roads)) << "corner " << i << " is off the road";

    HeroPilot hero(*this);
    hero.WalkTo(Spots::Home().Forecourt(10, -30).Position, 1);
    Pass(1);
    Shot("following");
    EXPECT_LT(RouteLength(), before - 20);

    // And in a car along it, from the kerb in front of the home.
    ASSERT_NO_FATAL_FAILURE(TakeACarAtTheKerb(hero, Spots::HomeKerb().Position));
    Pass(1);
    const float inTheCar = RouteLength();
    // The line ahead of a car shows its next corners, as many as lie within its reach; he drives to three at most.
    const std::vector<Vec2> legs = corners;
    ASSERT_GE(legs.size(), 3u);
    const std::size_t last = std::min<std::size_t>(legs.size(), 4);
    // The corners lie at the kerbs, and he drives straight to them, so the cars parked along the way and the traffic
    // are taken off the street first: on a draw whose traffic pressed him to the kerb, he shoved the home's parked
    // sports car and bike ahead of him for 60 m into the garage's motorbike, and stuck there.
    Testing::StopTraffic();
    for (std::size_t corner = 1; corner < last; ++corner) {
        const Vec3 from = onTheWorld(legs[corner - 1]), to = onTheWorld(legs[corner]);
        Testing::ClearParkingAround((from + to) * 0.5f, Vec3::Distance(from, to) / 2 + 8);
    }
    Tools::DrivingPilot driver(*this);
    for (std::size_t corner = 1; corner < last; ++corner) driver.DriveTo(onTheWorld(legs[corner]), 30, 5);
    driver.Stop();
    Pass(1);
    Shot("driving");
    EXPECT_LT(RouteLength(), inTheCar - 20);
}

// The world goes on behind the full map, and he may be killed while it is open. The restart frees every control that
// the failure held, but the map stays open as he left it, and holds him as it did: he must not walk about unseen behind
// it. Once he closes it, he plays on, and the map holds him again the next time it opens.
TEST_F(PlayUi, KilledUnderTheOpenMapHeComesBackToItStillHeldUntilHeClosesIt) {
    StartInCity();
    const auto walks = [&] {
        const Vec3 before = HeroPilot::Position();
        Press(Key::W, 0.6f);
        Pass(0.3f);
        return Vec3::Distance(before, HeroPilot::Position()) > 0.5f;
    };
    Press(Key::M);
    ASSERT_TRUE(PassUntil([] { return Sees("Route here"); }, 2));
    EXPECT_FALSE(walks()) << "the open map holds him";

    HeroPilot::Hero()->OnHit(Game::Character::CharacterController::DamageType::Instant, nullptr, 10000, {}, {});
    ASSERT_TRUE(PassUntil([] { return HeroPilot::Hero()->IsDead(); }, 2));
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 15));
    Pass(1);
    Shot("back-under-the-map");
    EXPECT_TRUE(Sees("Route here")) << "the map is open as he left it";
    EXPECT_FALSE(walks()) << "the map still holds him after the restart";

    Press(Key::M);
    ExpectBackInPlay();
    EXPECT_TRUE(walks());
    Press(Key::M);
    ASSERT_TRUE(PassUntil([] { return Sees("Route here"); }, 2));
    EXPECT_FALSE(walks()) << "the map holds him the next time";
    Press(Key::M);
    ExpectBackInPlay();
    Shot("playing-on");
}

TEST_F(PlayUi, NothingIsCutOffOrCoveredAtThreeScreenSizes) {
    const auto check = [&](const std::string& where) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", where, Screen::Width(), Screen::Height()));
        EXPECT_EQ(LayoutFaults(), std::vector<std::string>{});
        Shot(fmt::format("{} {}x{}", where, Screen::Width(), Screen::Height()));
    };
    const auto openAndCheck = [&](const char* opener, const char* closer, const std::string& from = {}) {
        Tap(opener);
        Pass(0.6f);
        check(from + opener);
        // Each of the store's tabs shows the panels of its own goods.
        if (std::string(opener) == "Store") {
            for (const char* tab : StoreTabs) {
                Tap(tab);
                Pass(0.6f);
                check(fmt::format("Store {}", tab));
            }
        }
        Tap(closer);
        Pass(0.6f);
    };
    constexpr std::pair<int, int> Sizes[] = {{960, 540}, {1280, 720}, {2400, 1080}};
    Launch();
    ASSERT_TRUE(PassUntil([] { return static_cast<bool>(FindWidget("Play")); }, 30));
    for (const auto& [width, height] : Sizes) {
        Screen::SetSize(width, height);
        Pass(0.5f);
        check("home");
        for (const auto& [opener, closer] : OnTheHomeScreen) openAndCheck(opener, closer, "home ");
    }
    EnterCity();
    for (const auto& [width, height] : Sizes) {
        Screen::SetSize(width, height);
        Pass(0.5f);
        check("play");
        for (const auto& [opener, closer] : OnTheHud) openAndCheck(opener, closer);
        Tap("Pause");
        Pass(0.5f);
        check("pause");
        for (const auto& [opener, closer] : InThePause) openAndCheck(opener, closer);
        Tap("Resume");
        Pass(0.6f);
    }
}

// What is behind him shows its indicator on the lower edge, where the table of keys sits on the left and the thumbs'
// controls on both sides. The indicators make way for them, at a keyboard and on a touch screen, at every size, and
// none is pushed off the screen doing so.
TEST_F(PlayUi, IndicatorsMakeWayForTheTableOfKeysAndTheTouchControls) {
    StartInCity();
    const SceneObject& view = Camera::Main()->Object();
    const Vec3 back = -view.Forward().WithY(0).Normalized();
    const Vec3 side = view.Right().WithY(0).Normalized();
    const auto targets = SceneObject::Create("Targets behind");
    for (const float across : {-1.2f, -0.6f, -0.25f, 0.25f, 0.6f, 1.2f}) {
        const float metres = 40 + 30 * std::abs(across);
        targets->AddChild("Target", view.Position() + (back + side * across) * metres)
            ->AddComponent<Markers::Marker>()
            ->Settings = Content::Globals()->navigatorAll;
    }
    const auto layer = FindInScenes<Markers::IndicatorLayer>();
    ASSERT_TRUE(layer);
    const auto shown = [](const Ref<SceneObject>& piece) {
        const auto groups = piece->GetComponentsInParent<Gui::CanvasGroup>();
        return piece->IsActiveInScene() &&
               std::ranges::none_of(groups, [](const auto& group) { return group->Alpha == 0; });
    };
    const auto controls = layer->Object().Parent()->Parent()->FindChild("Controls");
    ASSERT_TRUE(controls);
    const auto covered = [&] {
        std::vector<std::string> faults;
        std::vector<Ref<SceneObject>> pieces;
        for (const auto& button : FindAllInScenes<Gui::Button>())
            if (button->Object().IsUnder(controls)) pieces.push_back(button->Object());
        for (const auto& image : FindAllInScenes<Gui::Image>())
            if (image->Object().Name() == "KeyHint" || image->Object().Name() == "Base")
                pieces.push_back(image->Object());
        std::erase_if(pieces, [&](const auto& piece) { return !shown(piece); });
        const auto indicators = layer->Indicators();
        if (indicators.size() < 6) faults.push_back(fmt::format("{} indicators of at least 6", indicators.size()));
        const Rect view = layer->Box()->LocalRect();
        for (const auto& indicator : indicators) {
            if (indicator.Area.y < view.y || indicator.Area.Max().y > view.Max().y)
                faults.push_back(fmt::format("\"{}\" runs off the screen", indicator.Distance));
            for (const auto& piece : pieces)
                if (indicator.Area.Overlaps(Gui::Rectangle::Of(piece)->RectIn(layer->Object())))
                    faults.push_back(fmt::format("\"{}\" lies over [{}]", indicator.Distance, piece->Name()));
        }
        return faults;
    };
    for (const auto& [width, height] : {std::pair(960, 540), {1280, 720}, {2400, 1080}}) {
        Screen::SetSize(width, height);
        for (const bool touch : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", width, height, touch ? "touch" : "keys"));
            if (touch)
                TapAt(Screen::Size() / 2);
            else
                Press(Key::LeftShift);
            Pass(0.5f);
            ASSERT_EQ(Input::IsMobile(), touch);
            EXPECT_EQ(covered(), std::vector<std::string>{});
            Shot(fmt::format("{} {}x{}", touch ? "touch" : "keys", width, height));
        }
    }
}

TEST_F(PlayUi, AMarkedJobLeadsAlongTheRoadsAndItsMarkKeepsToTheEdgeOfTheScreen) {
    using namespace Game::GlobalComponent::Qwest;
    StartInCity();
    HeroPilot hero(*this);
    const auto step = [] {
        for (const auto& qwest : GameEventManager::Instance()->ActiveQwests)
            if (qwest->Name == "errands" && qwest->GetCurrentTask()) return qwest->GetCurrentTask()->TaskText;
        return std::string();
    };
    Ref<QwestStart> start;
    for (const auto& candidate : FindAllInScenes<QwestStart>())
        if (candidate->Qwest && candidate->Qwest->Name == "errands") start = candidate;
    ASSERT_TRUE(start);
    hero.Place(start->Object().Position() + Vec3(0, 0, -4), 0);
    hero.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([&] { return !step().empty(); }, 4));
    hero.Steer({});
    ASSERT_TRUE(PassUntil([] { return Time::Scale() == 0; }, 2));
    for (int line = 0; line < 8 && Time::Scale() == 0; ++line) Press(Key::Enter, 0.3f);
    // The walks on the quay, done in a stride.
    for (int walk = 0; walk < 4 && step() != "Take a car"; ++walk) {
        const std::string before = step();
        hero.Place(FindInScenes<QwestPoint>()->Object().Position());
        ASSERT_TRUE(PassUntil([&] { return step() != before; }, 8)) << before;
    }
    ASSERT_EQ(step(), "Take a car");
    ASSERT_NO_FATAL_FAILURE(TakeACarAtTheKerb(hero, HeroPilot::Position()));
    ASSERT_TRUE(PassUntil([&] { return step() == "Drive to the harbour car park"; }, 3));
    const auto drivePoint = FindInScenes<QwestVehiclePoint>();
    const Vec3 target = drivePoint->Object().Position();
    const auto gps = FindInScenes<Game::GPS::GPSManager>();
    const auto& line = gps->qwestLine;
    Pass(1);
    Shot("route");

    // At the wheel the radio is up, and no button of the HUD lies over its own.
    for (const char* station : {"Previous station", "Next station"}) EXPECT_TRUE(FindWidget(station)) << station;

    // The line lies on the road from the car to the road by the car park, one street at a time.
    ASSERT_TRUE(line.RendererObject->IsActiveInScene());
    ASSERT_TRUE(line.PathArray && line.PathArray->size() >= 2);
    const auto routeLength = [&] {
        float length = 0;
        for (std::size_t i = 1; i < line.PathArray->size(); ++i)
            length += Vec3::Distance((*line.PathArray)[i - 1], (*line.PathArray)[i]);
        return length;
    };
    EXPECT_LT(Vec3::Distance(line.PathArray->back(), HeroPilot::Position()), 8);
    EXPECT_LT(Vec3::Distance(line.PathArray->front(), target), CityPlan::PavementWidth + CityPlan::RoadWidth * 2);
    for (std::size_t i = 1; i < line.PathArray->size(); ++i) {
        const Vec3 leg = (*line.PathArray)[i] - (*line.PathArray)[i - 1];
        EXPECT_LT(std::min(std::abs(leg.x), std::abs(leg.z)), 0.5f) << "leg " << i << " cuts across a block";
    }
    // A mark of his own, tapped on the overhead map, gets a route drawn the same way by a band of the engine's
    // lines, beside the job's.
    const auto& own = gps->userMarkLine;
    EXPECT_FALSE(own.RendererObject->IsActiveInScene());
    const Vec3 spot = Spots::OwnMark();
    Press(Key::M);
    Tap("Properties");
    Pass(0.5f);
    ASSERT_TRUE(FindWidget("Overhead map"));
    const auto overhead = Game::MiniMap::MiniMap::Instance();
    const Rect area = FindWidget("Overhead map")->GetComponent<Gui::Rectangle>()->ScreenRect();
    const Vec3 onMap = overhead->MiniMapCamera->WorldToViewport(spot);
    TapAt(Gui::PointIn(area, {onMap.x, onMap.y}));
    Pass(0.3f);
    Shot("own mark");
    const Vec3 placed = overhead->UserMark->Position();
    EXPECT_LT(Vec3::Distance(placed.Flat(), spot.Flat()), 8);
    TapEach({"Close", "Close map"});
    Pass(1);
    ASSERT_TRUE(own.RendererObject->IsActiveInScene());
    EXPECT_EQ(own.TargetPos, placed);
    ASSERT_TRUE(own.PathArray && own.PathArray->size() >= 2);
    EXPECT_EQ(own.RendererObject->GetComponent<LineRenderer>()->Points, *own.PathArray);
    EXPECT_LT(Vec3::Distance(own.PathArray->back(), HeroPilot::Position()), 8);
    EXPECT_LT(Vec3::Distance(own.PathArray->front().Flat(), spot.Flat()),
              CityPlan::PavementWidth + CityPlan::RoadWidth * 2);
    Shot("own route");
    gps->DeleteUserMarkPoint();
    EXPECT_FALSE(own.RendererObject->IsActiveInScene());

    // The car park lies off to the side, and its mark waits at the edge of the screen.
    const auto marks = Game::GlobalComponent::UIMarkManager::Instance();
    ASSERT_EQ(marks->TargetStaticMark()->Position(), target);
    const Vec3 seen = marks->m_Camera->WorldToViewport(target);
    EXPECT_TRUE(seen.z < 0 || !marks->m_RectView.Contains(seen.XY())) << "out of view";
    const Vec2 pixels = marks->m_StaticMark.mark->Object().Position().XY();
    const Vec2 mark{pixels.x / static_cast<float>(Screen::Width()), pixels.y / static_cast<float>(Screen::Height())};
    const Rect& edge = marks->m_RectView;
    const auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    EXPECT_TRUE(near(mark.x, edge.x) || near(mark.x, edge.Max().x) || near(mark.y, edge.y) ||
                near(mark.y, edge.Max().y))
        << mark.x << ", " << mark.y;
    // It is the only guide to the car park on the screen: no indicator with a readout of its own lies on it.
    for (const auto& marker : drivePoint->GetComponentsInChildren<Markers::Marker>(Inactive::Include)) {
        EXPECT_FALSE(marker->Settings->ShowIndicator) << marker->Object().Name();
        EXPECT_TRUE(marker->Settings->ShowOnMap && marker->Settings->StayOnMapEdge) << marker->Object().Name();
    }

    // And the route shortens as he drives along it, corner by corner.
    const float before = routeLength();
    const std::vector<Vec3> route = *line.PathArray;
    Tools::DrivingPilot driver(*this);
    for (std::size_t back = 2; back <= std::min<std::size_t>(4, route.size()); ++back)
        driver.DriveTo(route[route.size() - back], 35, 5);
    // On the way the speedometer reads what the car does.
    const auto car = Game::Character::PlayerInteractionsManager::Instance()->LastDrivableVehicle();
    const auto speedometer = FindInScenes<Kr::Scripts::Speedometer>();
    ASSERT_TRUE(car && speedometer);
    EXPECT_GT(car->Speed(), 10);
    EXPECT_TRUE(Sees("km/h"));
    EXPECT_NEAR(std::stof(speedometer->speedText->Text), car->Speed(), 3);
    driver.Stop();
    Pass(1);
    Shot("driven");
    EXPECT_LT(routeLength(), before - 20);
}

TEST_F(PlayUi, TheOlderMenuChangesPageAfterAnAdNamedByThePageThatItLeaves) {
    Launch(Content::OlderGameMenuSceneName);
    Pass(1);
    const auto& banner = Services::Mediation::Banner();
    EXPECT_TRUE(banner.IsWanted());
    const auto requested = [] { return std::exchange(AdsManager::forceAdsPosition, ""); };
    const auto tap = [&](const char* button) {
        Tap(button);
        Pass(1);
        return requested();
    };
    EXPECT_EQ(tap("Pause"), "FA_None");
    EXPECT_TRUE(Sees("Paused"));
    EXPECT_FALSE(Sees("Play goes on here."));
    Shot("paused");

    struct Visit {
        const char* Button;
        const char* Shows;
        const char* OnTheWayIn;   ///< The placement asked for, or none when the page opens without an ad.
        const char* OnTheWayOut;  ///< That of the way back.
        bool HidesTheBanner;
    };
    // The first from the paused page; once back, the page counts as none.
    constexpr Visit Visits[] = {
        {"Quests", "No job is under way.", "FA_Main", "FA_Quets", false},
        {"Settings", "Sound, music", "", "FA_Setting", true},
        {"Shop", "sold in the city's shop", "FA_None", "FA_Shop", true},
        {"Upgrades", "Points earned", "FA_None", "FA_Upgrade", true},
        {"Daily rewards", "A reward waits", "FA_None", "FA_Daily", false},
        {"Credits", "Made by the Tallgate team", "", "FA_Credits", false},
    };
    for (const Visit& visit : Visits) {
        SCOPED_TRACE(visit.Button);
        EXPECT_EQ(tap(visit.Button), visit.OnTheWayIn);
        EXPECT_TRUE(Sees(visit.Shows));
        EXPECT_FALSE(Sees("Paused"));
        EXPECT_EQ(banner.IsWanted(), !visit.HidesTheBanner);
        Shot(visit.Button);
        EXPECT_EQ(tap("Back"), visit.OnTheWayOut);
        EXPECT_TRUE(Sees("Paused"));
        EXPECT_FALSE(FindWidget("Back"));
        EXPECT_TRUE(banner.IsWanted());
    }
    // The map has a way back of its own.
    EXPECT_EQ(tap("Map"), "FA_None");
    EXPECT_FALSE(FindWidget("Back"));
    EXPECT_EQ(tap("Back to the menu"), "FA_Map");
    Tap("Resume");
    Pass(0.5f);
    EXPECT_TRUE(Sees("Play goes on here."));
    EXPECT_FALSE(Sees("Paused"));
}

TEST_F(PlayUi, TheOverheadMapsSmallFormFollowsHimNorthUpAndTurnsItsPointers) {
    StartInCity();
    const auto map = Game::MiniMap::MiniMap::Instance();
    ASSERT_FALSE(map->IsFullScreen);
    HeroPilot hero(*this);
    const Vec3 start = HeroPilot::Position();
    hero.WalkTo(start + HeroPilot::Hero()->Object().Right() * 6);
    const auto turnedAgainst = [](const Ref<Gui::Image>& pointer, const SceneObject& source) {
        return std::abs(Math::DeltaAngle(pointer->Object().Euler().z, -source.Euler().y)) < 0.5f;
    };
    for (int check = 0; check < 2; ++check) {
        SCOPED_TRACE(check);
        EXPECT_LT(Vec3::Distance(map->Object().Position(), HeroPilot::Position().Flat()), 0.1f);
        EXPECT_TRUE(turnedAgainst(map->PlayerIcon, *map->Target));
        EXPECT_TRUE(turnedAgainst(map->VisibleAreaImage, *map->GameCamera));
        EXPECT_EQ(map->Object().Euler().y, 0) << "north stays up";
        hero.Face(start);
        Pass(0.5f);
    }
}

}  // namespace

// The older level mode, as its level list loads it: he walks onto the finish flag in the yard. The game stops under
// the win panel, which lights two of its three stars and stores them; the confetti over the flag goes on falling while
// the game stands still; and the panel leads back to the level list, where level 1 shows its stars and level 2 opens.
TEST_F(PlayUi, TheFlagOfAnOlderLevelWinsItWithStarsWhileTheConfettiFalls) {
    Launch("Game");
    EnterCity();
    // As after the menu's first visit, so that the way back to it is not through the device benchmark.
    BaseProfile::StoreValue(true, EnumName(Game::GlobalComponent::SystemSettingsList::PerformanceDetected));
    HeroPilot hero(*this);
    const auto flag = SceneObject::Find("Level/Finish");
    ASSERT_TRUE(flag);
    EXPECT_FALSE(Game::UI::UIGame::IsCompleted());
    hero.Place(flag->Position() + Vec3(-9, 0, 0), 90);
    hero.Face(flag->Position());
    Pass(0.5f);
    EXPECT_FALSE(Sees("LEVEL COMPLETE"));
    hero.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([&] { return Sees("LEVEL COMPLETE"); }, 6));
    hero.Steer({});
    EXPECT_LT(Vec3::Distance(HeroPilot::Position().Flat(), flag->Position().Flat()), 6);
    EXPECT_EQ(Time::Scale(), 0);

    const auto stars = FindInScenes<WinnerStarsController>();
    ASSERT_TRUE(stars);
    EXPECT_TRUE(stars->GetComponent<AudioSource>()->IsPlaying());
    ASSERT_EQ(stars->Stars.size(), 3u);
    EXPECT_EQ(std::ranges::count_if(stars->Stars, [](const auto& star) { return star->IsActiveInScene(); }), 2);
    EXPECT_EQ(LevelsProfile::GetLevelInfo(1).StarsCount(), 2);
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(2).IsAvailable());

    const auto confetti = flag->FindDescendant("Confetti")->GetComponent<ParticleEmitter>();
    Pass(0.4f);
    ASSERT_GT(confetti->ParticleCount(), 50);
    const Bounds early = confetti->WorldBounds();
    Pass(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_NE(confetti->WorldBounds().Center, early.Center);
    EXPECT_GT(confetti->WorldBounds().Size.x, early.Size.x);
    Shot("won");

    Tap("Levels");
    ASSERT_TRUE(PassUntil([&] { return Sees("Choose a level"); }, 10)) << testing::PrintToString(VisibleTexts());
    if (Sees("Your privacy")) Tap("Confirm");
    Pass(0.5f);
    const auto buttons = FindAllInScenes<LevelButtonController>();
    ASSERT_GE(buttons.size(), 2u);
    const auto litStars = [](const LevelButtonController& button) {
        return std::ranges::count_if(button.Stars, [](const auto& star) { return star->IsActiveInScene(); });
    };
    EXPECT_EQ(litStars(*buttons[0]), 2);
    EXPECT_TRUE(buttons[1]->Button->Interactable);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    Shot("level list");
}

// The windows that hold the game, or block his controls, while they are up, and what closes each. The daily bonus
// comes up by itself on a new day.
constexpr std::pair<const char*, const char*> WindowsThatHoldTheGame[] = {
    {"Daily Bonus", "Claim"}, {"Upgrades", "Close"}, {"Daily missions", "Close daily missions"},
    {"Shop", "Back"},         {"Pause", "Resume"},   {"Open the ring", "Done"},
    {"Open map", "Close map"}};

TEST_F(PlayUi, KeysGivenWhileAWindowHoldsTheGameReachNeitherTheHeroNorTheLessonBehindIt) {
    using Kr::Scripts::TutorialData;
    const auto lesson = [] { return TutorialData::Instance()->GetStep(); };
    const auto jumps = [] {
        return HeroPilot::Hero()->currentState == Kr::Scripts::KrCharacter::CharacterState::JumpingFalling;
    };
    // On the home screen the city already runs behind it, and he stands where Play will show him.
    WallClock::Set(DateTime(2027, 3, 11, 12));
    Launch();
    ASSERT_TRUE(PassUntil([] { return static_cast<bool>(FindWidget("Play")); }, 30));
    const Vec3 home = HeroPilot::Position();
    const int slot = HeldSlot();
    Hold(Key::W);
    Pass(1);
    Release(Key::W);
    Press(Key::Q);
    Tap("Play");
    ASSERT_TRUE(PassUntil(HeroPilot::IsInPlay, 10));
    EXPECT_LT(Vec3::Distance(HeroPilot::Position(), home), 0.05f);
    EXPECT_EQ(HeldSlot(), slot);
    EXPECT_EQ(lesson(), "FirstMove");
    Testing::StopTraffic();
    Testing::ClearParkingAround(HeroPilot::Position(), 30);
    const auto gun = HeroPilot::Hero()->WeaponController()->CurrentWeapon().As<Game::Weapons::RangedWeapon>();
    ASSERT_TRUE(gun);
    const int loaded = gun->AmmoCount();
    // He has jumped once already, so that a release that reached the jump would make another.
    Press(Key::Space);
    ASSERT_TRUE(PassUntil(jumps, 1));
    ASSERT_TRUE(PassUntil([&] { return !jumps(); }, 3));
    Pass(0.5f);

    for (const auto& [opener, closer] : WindowsThatHoldTheGame) {
        SCOPED_TRACE(opener);
        // Running when it comes up, and let go of the run behind it.
        Hold(Key::LeftShift);
        PassFrames(2);
        EXPECT_TRUE(HeroPilot::Hero()->Sprinting());
        if (std::string_view(opener) == "Daily Bonus") {
            ASSERT_TRUE(PassUntil([] { return Sees("Daily Bonus"); }, 8));
        } else {
            Tap(opener);
        }
        Pass(0.5f);
        ASSERT_TRUE(CanReach(FindWidget(closer)));
        Release(Key::LeftShift);
        const Vec3 spot = HeroPilot::Position();
        Hold(Key::W);
        Pass(1);
        Release(Key::W);
        Press(Key::Q);
        // A jump that he starts behind the window, and ends once it is gone.
        Hold(Key::Space);
        Pass(0.3f);
        EXPECT_LT(Vec3::Distance(HeroPilot::Position(), spot), 0.05f);
        EXPECT_EQ(HeldSlot(), slot);
        EXPECT_EQ(lesson(), "FirstMove");
        Click(closer);
        Pass(0.3f);
        ASSERT_TRUE(HeroPilot::IsInPlay());
        Release(Key::Space);
        EXPECT_FALSE(PassUntil(jumps, 0.6f));
        EXPECT_FALSE(HeroPilot::Hero()->Sprinting());
        EXPECT_LT(Vec3::Distance(HeroPilot::Position(), spot), 0.05f);
        // The click that closed it fired no shot on the street.
        EXPECT_EQ(gun->AmmoCount(), loaded);
    }
    Shot("back in play");

    // Free again, the same keys do what they say.
    Press(Key::Space);
    EXPECT_TRUE(PassUntil(jumps, 1));
    Press(Key::Q);
    Pass(0.3f);
    EXPECT_NE(HeldSlot(), slot);
    Press(Key::W, 0.5f);
    EXPECT_EQ(lesson(), "FirstMission");
}

TEST_F(PlayUi, AThumbOnTheStickWhenAWindowComesUpMovesNeitherTheHeroNorTheLessonBehindIt) {
    HeroPilot thumbs(*this, HeroPilot::Device::Touch);
    StartInCity();
    Testing::StopTraffic();
    Testing::ClearParkingAround(HeroPilot::Position(), 30);
    const auto course = Kr::Scripts::TutorialData::Instance();
    for (const auto& [opener, closer] : {std::pair("Upgrades", "Close"), {"Open map", "Close map"}}) {
        SCOPED_TRACE(opener);
        // Walking when another finger opens the window, and with the lesson of walking still to come behind it.
        thumbs.Steer(Vec2::Up);
        Pass(0.3f);
        Tap(opener);
        Pass(0.3f);
        course->SetStep(0);
        const Vec3 spot = HeroPilot::Position();
        Pass(1);
        EXPECT_LT(Vec3::Distance(HeroPilot::Position(), spot), 0.05f);
        EXPECT_EQ(course->GetStep(), "FirstMove");
        thumbs.Steer({});
        Tap(closer);
        // He ends the stride that the window stopped, and walks no further.
        ExpectBackInPlay();
        const Vec3 stood = HeroPilot::Position();
        Pass(0.5f);
        EXPECT_LT(Vec3::Distance(HeroPilot::Position(), stood), 0.02f);
    }
    thumbs.Steer(Vec2::Up);
    Pass(0.5f);
    thumbs.Steer({});
    EXPECT_EQ(course->GetStep(), "FirstMission");
}
