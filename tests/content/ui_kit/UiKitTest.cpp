/*
 * Tests the interface kit in two ways. One test builds a menu as a template, copies it onto the
 * canvas and works the copy with taps and keys, to show that its widgets and callbacks belong to
 * the copy. The other lays out icons and controls side by side, draws them offscreen and compares
 * two pixels with the palette.
 */
#include "content/ui_kit/UiKit.h"

#include <cstdlib>

#include "engine/render/Graphics.h"
#include "support/WidgetTest.h"

namespace {

using namespace Content;
using namespace Engine;
using Ui::Icon;
namespace At = Ui::At;
namespace Palette = Ui::Palette;

class UiKitTest : public Testing::WidgetTest {
protected:
    // A frame runs before the rectangle is read, so the tap goes to where the object stands after
    // that frame's changes.
    void TapOn(Ref<SceneObject> object) {
        RunFrames();
        Tap(Gui::Rectangle::Of(object)->ScreenRect().Center());
    }
};

TEST_F(UiKitTest, ACopyOfATemplateWorksItsOwnWidgets) {
    const auto original = SceneObject::CreateTemplate("Menu");
    Ui::Frame(original).Stretch();
    const Ui::DialogFrame dialog = Ui::Dialog(original, "Options");
    const Ui::TabStrip tabs = Ui::Tabs(dialog.Body, {"One", "Two"});
    const auto page = Ui::Column(dialog.Body).Named("Second page").Stretch({.Top = 100});
    tabs.Show(1, page);
    Ui::Dropdown(Ui::Setting(page, "Language"), {"A", "B", "C"});
    Ui::InputBox(page, "Name");
    // The callback captures the dialog of the original. In a copy, that reference has to lead to
    // the copied dialog; the end of the test checks this from both sides.
    dialog.Close.OnClick([root = dialog.Root.Object()] { root->SetActive(false); });

    const auto copy = Instantiate(original, canvas);
    TapOn(copy->FindDescendant("Two"));
    // Turning on the second tab must turn off the first and show the page tied to index 1.
    EXPECT_FALSE(copy->FindDescendant("One")->GetComponent<Gui::Toggle>()->IsOn());
    ASSERT_TRUE(copy->FindDescendant("Second page")->IsActive());

    const auto box = copy->GetComponentInChildren<Gui::InputBox>();
    TapOn(box->Object());
    Input::PostText("Юля");
    RunFrames();
    // Each of these letters takes two bytes in UTF-8, so Backspace must remove a whole letter: six
    // bytes become four, not five.
    Input::PostKey(Key::Backspace, true);
    RunFrames();
    EXPECT_EQ(box->Text(), "Юл");

    const auto dropdown = copy->GetComponentInChildren<Gui::Dropdown>();
    TapOn(dropdown->Object());
    // Tapping another widget takes the keyboard away from the input box.
    EXPECT_FALSE(Input::IsTyping());
    // The options are listed in order, so the last child is "C".
    TapOn(dropdown->List->Children().back());
    EXPECT_EQ(dropdown->Caption->Text, "C");
    EXPECT_FALSE(dropdown->IsOpen());

    TapOn(copy->FindDescendant("Close"));
    // The copy's dialog is hidden while the original's stays active, so the click did not reach
    // back into the template.
    EXPECT_FALSE(copy->Child(0)->IsActive());
    EXPECT_TRUE(dialog.Root.Object()->IsActive());
}

void BuildIconSheet(Ui::Parent parent) {
    const auto grid = Ui::Grid(parent, {60, 60}, 14).Span({0, 0.33f}, {0.48f, 1});
    // Starts at 1, which leaves out the icon whose value is 0.
    for (int i = 1; i < static_cast<int>(Icon::Count); ++i) Ui::Picture(grid, static_cast<Icon>(i));

    const auto list = Ui::ScrollRow(parent).Span({0, 0}, {0.48f, 0.3f});
    for (Icon icon : {Icon::Pistol, Icon::Car, Icon::Helicopter, Icon::Shirt, Icon::Tank}) {
        const auto card = Ui::CardButton(list).Place(At::Centre, {}, {220, 240});
        Ui::Picture(card, Ui::Skin::Rays(), {200, 200}).Place(At::Top).Tinted(Palette::Accent.WithAlpha(0.4f));
        Ui::Picture(card, icon, 110).Place(At::Top, {0, -40});
        Ui::Label(card, "1,500 <icon=money>", Ui::Type::Strong).Bottom(60);
        if (icon == Icon::Car) Ui::Border(card);
    }
}

void BuildControlSheet(Ui::Parent parent) {
    // The controls take the right half, beside the icons, which end at 0.48 of the width.
    const Ui::DialogFrame dialog = Ui::Dialog(Ui::Group(parent).Span({0.5f, 0}, {1, 1}), "Settings", {880, 870});
    const auto rows = Ui::Column(dialog.Body, 12);
    Ui::Tabs(rows, {"Sound", "Picture", "Controls"});
    Ui::Slider(Ui::Setting(rows, "Music"), 0, 1, 0.6f);
    Ui::Dropdown(Ui::Setting(rows, "Язык"), {"English", "Русский"});
    const auto switches = Ui::Setting(rows, "Shadows");
    Ui::Bar(switches, Palette::Health, 0.7f).Size(300, 24);
    Ui::Toggle(switches);
    Ui::Toggle(switches, true);
    Ui::InputBox(rows, "Tell us more");
    // One paragraph mixes a colour, bold type and an inline icon, so that all three must share the
    // wrapping of its lines.
    Ui::Paragraph(rows,
                  "The hero’s <color=orange>super kick</color> costs <b>20</b> <icon=gem> and sends whatever it meets "
                  "across the street.",
                  Ui::Type::Caption);
    const auto hud = Ui::Row(rows).Size(0, 100);
    Ui::HudButton(hud, Icon::Jump, 100);
    Ui::Picture(hud, Ui::BadgeSprite(Icon::Quest, Palette::Accent), {56, 56});
    Ui::IconButton(hud, Icon::Settings);
    // Shows the look of a button that cannot be pressed.
    Ui::Button(hud, "Locked", Palette::Info).Size(200, 84)->Interactable = false;
    Ui::HudLabel(hud, "Wanted!", Ui::Type::Title).Grow().Tinted(Palette::Danger);
    Ui::Button(dialog.Buttons, "Cancel", Palette::Neutral).Grow();
    Ui::Button(dialog.Buttons, "Double", Palette::Good, Icon::Video).Grow();
    Ui::Button(dialog.Buttons, "Play", Palette::Accent, Icon::Play).Grow();
}

TEST_F(UiKitTest, TheWholeKitDraws) {
    // The size is set before the canvas is built and fixes what the pixel positions below refer
    // to.
    Screen::SetSize(1280, 720);
    Graphics::Open(Output::Offscreen);
    const Ui::PageFrame page = Ui::Page(Ui::Canvas("Sheet"), "Interface kit");
    Ui::Chip(page.Corner, Icon::Cash, "12,450");
    Ui::Chip(page.Corner, Icon::Gem, "85");
    BuildIconSheet(page.Body);
    BuildControlSheet(page.Body);
    RunFrames();

    const Bitmap picture = Graphics::Capture();
    // The picture is saved only if the variable is set; getenv returns null otherwise, and the
    // checks run either way.
    if (const char* folder = std::getenv("TALLGATE_SHOTS"))
        picture.SavePng(std::filesystem::path(folder) / "ui-kit.png");
    const auto colourAt = [&](int x, int y) {
        return Vec3{picture.At(x, y).r, picture.At(x, y).g, picture.At(x, y).b};
    };
    // Both points are tied to the layout of the sheet: one has to fall on bare panel and the other
    // on the background near a corner, so moving widgets can break them.
    EXPECT_CLOSE(colourAt(600, 700), Vec3(Palette::Panel.r, Palette::Panel.g, Palette::Panel.b), 0.02f);
    EXPECT_CLOSE(colourAt(5, 5), Vec3(Palette::Well.r, Palette::Well.g, Palette::Well.b), 0.02f);
}

}  // namespace
