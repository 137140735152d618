/*
 * Builds the on-screen controls as widgets under a given parent: device-bound groups, round
 * buttons, a movement stick and key prompts. The input helpers take a finished button, add an
 * input component to it and hand the same button back, so they can be wrapped around a call that
 * makes one. Buttons and stick refer to input by plain strings, which have to match the names set
 * up in the input tables, as the compiler can't check them. Parts meant for one device are built
 * inside a filtered group, so they need no check of their own.
 */
#include "content/controls/ControlWidgets.h"

#include "content/ui_kit/Skin.h"
#include "packages/input_map/AxisButton.h"
#include "packages/input_map/ButtonHandler.h"
#include "packages/input_map/DeviceFilter.h"

namespace Content::Ui {

using namespace Engine;
using InputMap::DeviceFilter;

namespace {

Built<Gui::Rectangle> ShownFor(Parent parent, const std::string& name, DeviceFilter::Device device) {
    const auto group = Group(parent, name);
    group.Add<Gui::CanvasGroup>();
    group.Add<DeviceFilter>()->ShownFor = device;
    return group;
}

}  // namespace

Built<Gui::Rectangle> TouchOnly(Parent parent, const std::string& name) {
    return ShownFor(parent, name, DeviceFilter::Device::Touch);
}

Built<Gui::Rectangle> KeysOnly(Parent parent) {
    return ShownFor(parent, "Keys", DeviceFilter::Device::Keys);
}

// `place` gives the middle, but the anchor wants the button's own corner, so half the size is
// taken off towards that corner. With size 120, (-150, 160) becomes (-90, 100) from the bottom
// right, and (150, 160) becomes (90, 100) from the bottom left. An x of 0 counts as left.
Built<Gui::Button> ThumbButton(Parent parent, const std::string& name, Icon icon, Vec2 place, float size) {
    const bool right = place.x < 0;
    const Vec2 corner = place - Vec2(right ? -size : size, size) / 2;
    return HudButton(parent, icon, size).Named(name).Place(right ? At::BottomRight : At::BottomLeft, corner);
}

// Feeds an on-screen element, the road that leads to numbered actions. The next helper uses the
// same component but fills in a virtual button's name instead.
Built<Gui::Button> HoldsAction(Built<Gui::Button> button, const std::string& action) {
    button.Add<InputMap::ButtonHandler>()->Element = action;
    return button;
}

Built<Gui::Button> HoldsVirtualButton(Built<Gui::Button> button, const std::string& name) {
    button.Add<InputMap::ButtonHandler>()->Button = name;
    return button;
}

// The sign of `value` picks the direction, so two buttons with opposite values can serve one axis.
Built<Gui::Button> PushesAction(Built<Gui::Button> button, const std::string& action, float value) {
    const auto push = button.Add<InputMap::AxisButton>();
    push->Element = action;
    push->Value = value;
    return button;
}

Built<Gui::Button> PushesVirtualAxis(Built<Gui::Button> button, const std::string& name, float value) {
    const auto push = button.Add<InputMap::AxisButton>();
    push->Axis = name;
    push->Value = value;
    return button;
}

Built<InputMap::Joystick> MoveStick(Parent parent) {
    const auto area = Backdrop(parent, Color::Clear).Named("Stick").Place(At::BottomLeft, {}, {560, 480});
    const auto ring = Picture(area, Skin::Disc(), {260, 260}).Named("Base").Tinted(Palette::Glass.WithAlpha(0.35f));
    Picture(ring, Skin::Ring()).Stretch().Tinted(Palette::Text.WithAlpha(0.5f));
    return Built(area.Add<InputMap::Joystick>([&](InputMap::Joystick& stick) {
        // One movement of the stick goes out twice: to the virtual axes, which the "Horizontal"
        // and "Vertical" keys also feed, and to the elements behind the movement actions. Dropping
        // either pair would leave the code that reads that road without the stick.
        stick.HorizontalAxis = "Horizontal";
        stick.VerticalAxis = "Vertical";
        stick.HorizontalElement = "MoveHorizontal";
        stick.VerticalElement = "MoveVertical";
        stick.Base = ring;
        stick.Thumb = Picture(ring, Skin::Disc(), {110, 110}).Named("Thumb").Tinted(Palette::Text.WithAlpha(0.8f));
        stick.Floating = true;
    }));
}

Built<Gui::Button> PromptButton(Parent parent, const std::string& name, Icon icon, const std::string& key) {
    const auto button = HudButton(parent, icon, 110).Named(name).Hidden();
    // The cap sits in a keys-only group inside the button, so without a keyboard the button can
    // still be shown, just without its key.
    const auto cap = Plate(KeysOnly(button), Palette::Accent, 10).Place(At::TopRight, {12, 12}, {48, 48});
    Label(cap, key, {30, true, Palette::Ink}).Stretch();
    return button;
}

Built<Gui::Image> KeyHint(Parent parent, const std::vector<KeyUse>& uses, const std::string& name) {
    constexpr float Line = 30;
    constexpr float Rim = 12;
    // The plate grows by a line for each use: three uses give 3 * 30 + 2 * 12 = 114. The rows then
    // start at -12, -42 and -72, and the last ends at -102, which leaves the rim of 12 below it.
    // An empty list gives a bare plate 24 high.
    const float height = Line * static_cast<float>(uses.size()) + 2 * Rim;
    const auto plate =
        Plate(KeysOnly(parent), Palette::Glass, 14).Named(name).Place(At::BottomLeft, {24, 24}, {330, height});
    float top = -Rim;
    for (const KeyUse& use : uses) {
        Label(plate, use.Keys, {22, true, Palette::Accent})
            .Aligned(At::Left)
            .Place(At::TopLeft, {16, top}, {150, Line});
        Label(plate, use.Use, {22}).Aligned(At::Left).Place(At::TopLeft, {174, top}, {146, Line});
        top -= Line;
    }
    return plate;
}

}  // namespace Content::Ui
