/*
 * Plays the running game by its buttons and keys and checks what its screens show: where widgets
 * stand and which texts are in sight. Each test starts in the city, brings up what it needs, lets
 * time pass so that the screen can settle, and then measures screen rectangles or looks up labels
 * by their exact text. The waits are part of the checks, since several texts are expected to show
 * at one moment and to be gone at a later one.
 */
#include "content/ui_kit/Theme.h"
#include "content/vehicles/Vehicles.h"
#include "engine/core/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/economy/offers/RewardPanel.h"
#include "game/foundation/audio/RadioManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/body/PlayerManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Steps.h"

namespace {

using namespace Engine;
using Tools::HeroPilot;

Rect ScreenRectOf(Ref<SceneObject> widget) {
    return Gui::Rectangle::Of(widget)->ScreenRect();
}

// Shared edges count as inside, and there is no tolerance: an inner rectangle that sticks out by a
// fraction on one side fails.
bool Within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// The labels on the screen that read just this.
std::vector<Ref<Gui::Label>> LabelsReading(const std::string& text) {
    std::vector<Ref<Gui::Label>> labels;
    for (const auto& label : FindAllInScenes<Gui::Label>()) {
        if (label->Text == text && label->IsActiveAndEnabled()) labels.push_back(label);
    }
    return labels;
}

class PlayHudTexts : public Testing::PlayTest {
protected:
    HeroPilot hero{*this};
};

TEST_F(PlayHudTexts, TheOpenLanguageListStaysInsideTheSettings) {
    StartInCity();
    Tap("Pause");
    Pass(0.5f);
    TapEach({"Settings", "Languages"});
    const auto languages = FindInScenes<Gui::Dropdown>();
    ASSERT_TRUE(languages && languages->IsOpen());
    Shot("languages");
    // Climbs to the nearest ancestor named "Window". Without one the climb ends at null, which the
    // assertion catches before its rectangle is read.
    Ref<SceneObject> window = languages->Object();
    while (window && window->Name() != "Window") window = window->Parent();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Within(ScreenRectOf(languages->List), ScreenRectOf(window)));
}

TEST_F(PlayHudTexts, ThePrizeOnTheWheelStandsClearOfItsCount) {
    StartInCity();
    Tap("Pause");
    Pass(0.5f);
    TapEach({"Prize Wheel", "Spin"});
    ASSERT_TRUE(PassUntil([] { return Sees("Take it"); }, 15));
    Shot("prize");
    const auto prize = FindInScenes<RewardPanel>();
    ASSERT_TRUE(prize);
    EXPECT_FALSE(prize->RewardImg->Box()->ScreenRect().Overlaps(prize->RewardValue->Box()->ScreenRect()));
}

TEST_F(PlayHudTexts, TheStationsNameIsOnItsBannerOnceAndTheNoticesGoWhenTheirTimeIsUp) {
    StartInCity();
    const auto car = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
        Content::Vehicles::Prefab(Game::Vehicle::VehicleList::Sedan),
        HeroPilot::Hero()->Object().PointToWorld({4, 0, 0}));
    Pass(0.5f);
    hero.Enter(car);
    ASSERT_TRUE(
        PassUntil([] { return Game::GlobalComponent::RadioManager::Instance()->RadioPanel->IsActiveInScene(); }, 3));
    const auto radio = Game::GlobalComponent::RadioManager::Instance();
    // A copy, so that the name from before the key press is still there to compare once the label
    // has changed.
    const std::string first = radio->RadioNameText->Text;
    for (int frame = 0; frame < 6; ++frame) {
        Pass(0.3f);
        Shot("entering " + std::to_string(frame));
    }
    Press(Key::X);
    const std::string station = radio->RadioNameText->Text;
    EXPECT_NE(station, first);
    Pass(0.5f);
    Shot("radio");
    const Rect banner = ScreenRectOf(radio->RadioPanel);
    int nearTheBanner = 0;
    for (const auto& label : LabelsReading(station)) {
        const Rect place = label->Box()->ScreenRect();
        // Adds 1 for a label whose centre lies less than two banner heights above or below the
        // banner's. With a banner 40 high centred at 100, centres between 20 and 180 count.
        nearTheBanner += std::abs(place.Center().y - banner.Center().y) < 2 * banner.Height;
    }
    EXPECT_EQ(nearTheBanner, 1);
    Pass(3);
    EXPECT_EQ(LabelsReading(station).size(), 1u) << "the notice has gone, the banner stays";

    hero.Leave();
    TapEach({"Video gifts", "Watch for 25 gems"});
    Tap("Close");
    Game::Character::CharacterController::PlayerManager::Instance()->AddExp(250);
    Pass(1);
    EXPECT_TRUE(Sees("+250 EXP"));
    EXPECT_TRUE(Sees("Claim 25 Gem"));
    Shot("notices");
    // With the second before it, this makes 3.5 s since the experience was added, by when both
    // notices must have gone.
    Pass(2.5f);
    EXPECT_FALSE(Sees("+250 EXP"));
    EXPECT_FALSE(Sees("Claim 25 Gem"));
}

}  // namespace

TEST_F(PlayHudTexts, TheNoticeOfApplyingSettingsReadsOverTheSettingsThatSetItOff) {
    const std::string notice = "Applying settings…";
    StartInCity();
    Tap("Pause");
    Pass(0.5f);
    Tap("Settings");
    Pass(3.5f);
    // The notice must be absent beforehand, or the one found below might not come from the tap on
    // "Ultra".
    ASSERT_FALSE(Sees(notice));
    Tap("Ultra");
    Pass(0.5f);
    Shot("applying settings");
    const auto shown = LabelsReading(notice);
    ASSERT_EQ(shown.size(), 1u);
    // In front of the settings' window and the shade behind it, which would dim it to grey, and in the light text.
    const auto layerOf = [](Ref<SceneObject> widget) {
        while (widget->Parent() && widget->Parent()->Parent()) widget = widget->Parent();
        // The climb stops one step below the root, so this is the place of the widget's whole
        // branch among the root's children. The comparison holds only if both widgets share that
        // root.
        return widget->SiblingIndex();
    };
    // This label serves as the handle on the settings' window.
    const auto settings = LabelsReading("Job arrow");
    ASSERT_FALSE(settings.empty());
    EXPECT_GT(layerOf(shown.front()->Object()), layerOf(settings.front()->Object()));
    EXPECT_EQ(shown.front()->Tint, Content::Ui::Palette::Text);
    Pass(3);
    EXPECT_FALSE(Sees(notice));
}

TEST_F(PlayHudTexts, ThePauseMenusButtonsStandInTheMiddleOfItsWindow) {
    StartInCity();
    Tap("Pause");
    Pass(0.5f);
    Shot("pause");
    Ref<SceneObject> window = FindWidget("Resume");
    while (window && window->Name() != "Window") window = window->Parent();
    ASSERT_TRUE(window);
    const Rect frame = ScreenRectOf(window);
    // The two columns: the first button of each row stands left, the second right.
    for (const auto& [left, right] :
         {std::pair("Resume", "Achievements"), {"Store", "Settings"}, {"Rate Us", "Credits"}}) {
        SCOPED_TRACE(left);
        const Rect first = ScreenRectOf(FindWidget(left));
        const Rect second = ScreenRectOf(FindWidget(right));
        EXPECT_NEAR(first.y, second.y, 0.5f);
        // The left margin must equal the right one: in a window from 100 to 500, buttons that
        // start at 130 and end at 470 leave 30 on both sides.
        EXPECT_NEAR(first.x - frame.x, frame.Max().x - second.Max().x, 1);
    }
    // Played with a click, the menu still does what its button says.
    Tap("Resume");
    Pass(0.5f);
    EXPECT_FALSE(FindWidget("Resume"));
}
