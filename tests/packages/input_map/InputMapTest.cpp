/*
 * Feeds keys, mouse and touches into the input map and reads them back by two roads: the actions
 * of the main player and the named axes and buttons of VirtualInput. Posted input is read after
 * frames have run, so the tests alternate between posting and RunFrames. The player is shared by
 * the whole process, which is why the fixture configures it anew for each test.
 */
#include "engine/ui/Button.h"
#include "packages/input_map/AxisButton.h"
#include "packages/input_map/ButtonHandler.h"
#include "packages/input_map/CursorCapture.h"
#include "packages/input_map/Joystick.h"
#include "packages/input_map/Player.h"
#include "support/WidgetTest.h"

namespace {

using namespace Engine;
using namespace InputMap;
using enum TouchPhase;

class InputMapTest : public Testing::WidgetTest {
protected:
    // Devices and on-screen controls lead to the same actions: Fire comes from the controller's
    // Trigger or the left mouse button. Key A sits in one map on both roads, as Move and as the
    // virtual Horizontal, so rule set 2 silences both by disabling that map.
    InputMapTest() {
        player.Configure({
            .Actions = {{0, "Move"}, {4, "Fire"}, {5, "Look"}, {13, "Looking"}},
            .Controller = {.Axes = {{"Stick", "Move"}, {"Look", "Look"}}, .Buttons = {{"Trigger", "Fire"}}},
            .Maps = {{"Keys", {.Actions = {{Key::A, "Move", -1}}, .Virtual = {{Key::A, "Horizontal", -1}}}},
                     {"Mouse",
                      {.Actions = {{Key::MouseLeft, "Fire"}, {Mouse::X, "Look"}, {Mouse::Moving, "Looking"}}}}},
            .RuleSets = {{.Id = 2, .Disable = {"Keys"}}},
        });
    }

    // Press and release are posted before a frame runs. The press shows in the first frame and the
    // release in the second, so a test can ask for Released straight after this returns.
    void Hit(Key key) {
        Input::PostKey(key, true);
        Input::PostKey(key, false);
        RunFrames(2);
    }

    Player& player = Player::Main();
};

TEST_F(InputMapTest, AKeyFeedsBothRoadsUntilItsMapIsSwitchedOff) {
    Input::PostKey(Key::A, true);
    RunFrames();
    EXPECT_EQ(player.RawAxis(0), -1);
    // The raw axis jumps to -1 in one frame while the smoothed one is still on its way there; it
    // has arrived 0.2 seconds later.
    EXPECT_GT(player.Axis("Move"), -0.5f);
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), -1);
    RunSeconds(0.2f);
    EXPECT_EQ(player.Axis("Move"), -1);

    // The key is still down here, so the zeros below come from the rule set and not from a
    // release.
    player.ApplyRuleSet(2);
    RunFrames();
    EXPECT_EQ(player.RawAxis(0), 0);
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0);
    EXPECT_EQ(player.Axis("Unknown") + player.Axis(99) + VirtualInput::Axis("Unknown"), 0);
}

TEST_F(InputMapTest, ClosingAPanelReleasesItsWidgets) {
    const auto panel = AddArea({0, 0, 100, 100});
    panel->AddComponent<ButtonHandler>()->Element = "Trigger";
    panel->AddComponent<AxisButton>()->Axis = "Lean";
    int presses = 0;
    player.ButtonHeld.Add([&](const ActionEvent& event) { presses += event.Name == "Fire" && event.Pressed; });

    Touch(Began, {50, 50});
    EXPECT_TRUE(player.Pressed("Fire"));
    EXPECT_EQ(VirtualInput::Axis("Lean"), 1);
    RunFrames(3);
    // The finger is never lifted: switching the panel off has to release both the button and the
    // axis by itself.
    panel->SetActive(false);
    RunFrames();
    EXPECT_TRUE(player.Released(4));
    EXPECT_EQ(VirtualInput::Axis("Lean"), 0);
    EXPECT_EQ(presses, 1);
}

TEST_F(InputMapTest, ATapBetweenTwoFramesStillCounts) {
    for (bool held : {true, false}) {
        VirtualInput::SetButton("Jump", held);
        player.Controller().SetButton(0, held);
    }
    RunFrames();
    EXPECT_TRUE(VirtualInput::Pressed("Jump") && player.Pressed("Fire"));
    RunFrames();
    EXPECT_TRUE(VirtualInput::Released("Jump") && player.Released("Fire"));
}

TEST_F(InputMapTest, AStickKeepsItsFingerAndALaterRegistrationItsAxis) {
    // Registered before the stick takes the same axis name. Removing this one later must leave the
    // stick's registration working.
    VirtualAxis earlier = VirtualAxis::Register("Horizontal");
    const auto area = AddArea({0, 0, 600, 600});
    const auto ring = AddArea({300, 300, 0, 0}, area);
    area->AddComponent<Joystick>([&](Joystick& stick) {
        stick.HorizontalAxis = "Horizontal";
        stick.HorizontalElement = "Stick";
        stick.Base = Gui::Rectangle::Of(ring);
        stick.Thumb = Gui::Rectangle::Of(AddArea({}, ring));
    });
    Touch(Began, {305, 300});
    EXPECT_EQ(player.Axis(0), 0);
    // The drag leaves the 600 wide area and still steers, levelling off at 1. The second finger,
    // put down and lifted on the far left, neither turns the stick nor lets it go.
    Touch(Moved, {900, 300});
    Touch(Began, {10, 300}, 1);
    Touch(Ended, {10, 300}, 1);
    earlier.Remove();
    EXPECT_EQ(player.Axis(0), 1);
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 1);
    Touch(Ended, {900, 300});
    EXPECT_EQ(player.Axis(0), 0);
}

TEST_F(InputMapTest, TheMouseLooksAndFiresOnlyWhileItIsCaptured) {
    bool panelIsOpen = false;
    Spawn<CursorCapture>()->Allowed = [&] { return !panelIsOpen; };
    AddArea({0, 0, 100, 100})->AddComponent<Gui::Button>();
    player.Controller().Axes[1].Sensitivity = 2;
    RunFrames();
    Input::PostMouseMotion({192, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(player.Axis(5), 0.2f);
    EXPECT_TRUE(player.Held(13));

    Hit(Key::Escape);
    EXPECT_FALSE(player.Held(13));
    Hit(Key::MouseLeft);
    EXPECT_FALSE(Input::CursorLocked()) << "the click was on the button";
    // Away from the button a click takes the cursor back, but that click does not count as Fire;
    // only the next one does.
    Input::PostMousePosition({900, 500});
    Hit(Key::MouseLeft);
    EXPECT_TRUE(Input::CursorLocked());
    EXPECT_FALSE(player.Released("Fire"));
    Hit(Key::MouseLeft);
    EXPECT_TRUE(player.Released("Fire"));

    panelIsOpen = true;
    RunFrames();
    EXPECT_FALSE(Input::CursorLocked());
    panelIsOpen = false;
    RunFrames();
    EXPECT_TRUE(Input::CursorLocked()) << "taken back as it was";

    // Clicked on the panel's buttons, it stays with the player when the panel goes.
    panelIsOpen = true;
    Input::PostMousePosition({50, 50});
    Hit(Key::MouseLeft);
    panelIsOpen = false;
    RunFrames();
    EXPECT_FALSE(Input::CursorLocked());
    // A click off the button captures the cursor again, so that the last part starts from a
    // captured cursor.
    Input::PostMousePosition({900, 500});
    Hit(Key::MouseLeft);
    ASSERT_TRUE(Input::CursorLocked());

    // Freed by the player, it stays free over a panel that comes and goes, and his next click is the button's.
    Hit(Key::Escape);
    panelIsOpen = true;
    RunFrames();
    panelIsOpen = false;
    RunFrames();
    EXPECT_FALSE(Input::CursorLocked());
    Input::PostMousePosition({50, 50});
    Hit(Key::MouseLeft);
    EXPECT_FALSE(Input::CursorLocked());
    EXPECT_FALSE(player.Released("Fire"));
}

}  // namespace
