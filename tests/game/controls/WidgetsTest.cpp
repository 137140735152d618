/*
 * Drives the touch widgets with simulated touches and reads the outcome where a game would, as a
 * stick vector, a virtual axis or a player's action. The stick is asked directly, while the wheel
 * and the look panel sit on an area of the fixture and get a run of frames before their first
 * touch.
 */
#include "game/controls/widgets/JoyPad.h"
#include "game/controls/widgets/TouchLook.h"
#include "game/controls/widgets/Wheel.h"
#include "packages/input_map/Player.h"
#include "support/WidgetTest.h"

namespace {

using Engine::TouchPhase;
using Engine::Vec2;
using InputMap::Player;
using TouchWidgetTest = Testing::WidgetTest;

TEST_F(TouchWidgetTest, TheStickHasADeadZoneOnEachAxis) {
    JoyPad pad;
    pad.JoySensitivityLimit = 0.2f;
    // The numbers fit a reach of 100: 0.2 lies within the limit and gives 0, while 0.6 is rescaled
    // to (0.6 - 0.2) / (1 - 0.2) = 0.5.
    EXPECT_EQ(pad.GetJoyValue({20, -60}), Vec2(0, -0.5f));
    EXPECT_EQ(pad.GetJoyValue({150, 100}), Vec2(1, 1));
}

TEST_F(TouchWidgetTest, TheWheelSteersAndCentresItself) {
    const auto area = AddArea({400, 400, 200, 200});
    Engine::Gui::Rectangle::Of(area)->SetPivot(Engine::Gui::At::Centre);
    area->AddComponent<Wheel>([&](Wheel& wheel) { wheel.WheelImage = area; });
    RunFrames();
    const Vec2 centre = area->Position().XY();
    Touch(TouchPhase::Began, centre + Vec2(99, 0));
    Touch(TouchPhase::Moved, centre + Vec2(70, 70));
    // Going from (99, 0) to (70, 70) turns the wheel by 45 degrees, out of the 540 that make a
    // full axis.
    EXPECT_NEAR(InputMap::VirtualInput::Axis("Horizontal"), 45.0f / 540, 0.005f);
    Touch(TouchPhase::Ended, centre + Vec2(70, 70));
    RunSeconds(5);
    EXPECT_NEAR(InputMap::VirtualInput::Axis("Horizontal"), 0, 0.001f);
}

TEST_F(TouchWidgetTest, LookingEndsWithItsPanel) {
    Player::Main().Configure(
        {.Actions = {{5, "X"}, {6, "Y"}, {13, "Look"}},
         .Controller = {.Axes = {{"LookHorizontal", "X"}, {"LookVertical", "Y"}}, .Buttons = {{"Look", "Look"}}}});
    const auto area = AddArea({0, 0, 1920, 1080});
    area->AddComponent<Kr::Scripts::TouchLook>()->usePointer = true;
    RunFrames();
    Touch(TouchPhase::Began, {1000, 500});
    // A move of 192 across a panel 1920 wide gives the 0.1 expected below.
    Touch(TouchPhase::Moved, {1192, 500});
    EXPECT_TRUE(Player::Main().Held(13));
    EXPECT_NEAR(Player::Main().Axis(5), 0.1f, 0.001f);

    // The touch is never ended, so hiding the panel alone has to release the action and zero the
    // axis.
    area->SetActive(false);
    RunFrames();
    EXPECT_FALSE(Player::Main().Held(13));
    EXPECT_EQ(Player::Main().Axis(5), 0);
}

}  // namespace
