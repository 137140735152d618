/*
 * Assembles the interactive controls from the basic parts. ControlOn turns an image into a control
 * on the same object; the button, field, toggle, slider and tab builders go through it, then add
 * their marks, captions and icons as children. Scrolling views are made in two steps: Scroller
 * makes the touch area and the clipped viewport, and WithContent hangs a layout in it, adds the
 * bar and redirects later children to that layout. Starting values are set before the control is
 * returned, so a caller's listeners, bound afterwards, do not hear of them.
 */
#include "content/ui_kit/Controls.h"

#include "content/ui_kit/Skin.h"
#include "engine/ui/Clip.h"

namespace Content::Ui {

using namespace Engine;

namespace {

constexpr float CornerRadius = 16;
constexpr float Lip = 6;  ///< The dark lower edge of a raised face.
constexpr Vec2 FieldSize{400, 72};
constexpr float ScrollBarWidth = 8;
constexpr float ScrollBarRoom = 20;
constexpr int OpenListOrder = 900;

// Picks dark or light ink by the ground's brightness, weighted as the eye sees the three colours.
// Yellow (1, 1, 0) gives 0.89 and gets dark ink; pure green gives 0.59 and gets light text.
Color InkOn(Color ground) {
    return 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b > 0.66f ? Palette::Ink : Palette::Text;
}

/// Makes an image the face of a new control on its object.
template <class T>
Built<T> ControlOn(const Built<Gui::Image>& face, const std::string& name) {
    // A Plate lets pointers through, so without this the control could not be touched.
    face.Named(name)->TakesPointer = true;
    const Built control(face.Add<T>());
    control->Face = face;
    return control;
}

Built<Gui::Button> RaisedButton(Parent parent, const std::string& name, Color color, Vec2 size) {
    const auto face = Plate(parent, color, CornerRadius).Place(At::Centre, {}, size);
    // Only the sprite is exchanged; the border scale that Plate worked out for the corner radius
    // stays.
    face->Sprite = Skin::Raised();
    return ControlOn<Gui::Button>(face, name);
}

template <class T>
Built<T> Field(Parent parent, const std::string& name) {
    const auto face = Plate(parent, Palette::Well, CornerRadius).Place(At::Centre, {}, FieldSize);
    Border(face, Palette::Neutral, CornerRadius);
    return ControlOn<T>(face, name);
}

/// A scroll view with a clipped viewport, which is where children go for now.
template <class T>
Built<T> Scroller(Parent parent, Margins viewportMargins) {
    // The clear sheet takes pointers, so a drag that begins in a gap between the items still lands
    // on the scroll view.
    const auto area = Backdrop(parent, Color::Clear).Named("Scroll");
    const auto viewport = Make<Gui::Clip>(area, "Viewport").Stretch(viewportMargins);
    return {area.Add<T>(), area, viewport};
}

template <class Layout>
Built<Gui::ScrollView> WithContent(const Built<Gui::ScrollView>& view, const Built<Layout>& content, bool vertical) {
    // Vertical content is tied to the viewport's top edge and takes its width; horizontal content
    // is tied to the left edge and takes its height. With the pivot at the top left, it grows down
    // or to the right from there.
    content.Named("Content").Span(vertical ? At::TopLeft : At::BottomLeft, vertical ? At::TopRight : At::TopLeft);
    content.Box()->SetPivot(At::TopLeft);
    view->Content = content;
    view->Vertical = vertical;
    view->Horizontal = !vertical;

    // Goes on the view's own object, because passing the view itself would put the bar inside the
    // clipped viewport.
    const auto track = Group(view.Object(), "ScrollBar");
    vertical ? track.Span(At::BottomRight, At::TopRight, {.Left = -ScrollBarWidth}) : track.Bottom(ScrollBarWidth);
    view->Thumb = Plate(track, Palette::Neutral, PillRadius).Named("Thumb");
    // From here on, children given to the view land in the content instead of the viewport.
    return {view, view, content};
}

}  // namespace

Built<Gui::Button> Button(Parent parent, const std::string& text, Color color, Icon icon) {
    constexpr float IconSize = 44;
    const auto button = RaisedButton(parent, text.empty() ? "Button" : text, color, {300, ControlHeight});
    // The order is left, bottom, right, top. The bottom margin keeps the text off the lip, which
    // raises its middle by 3, as much as the icon is raised below.
    Margins margins{Gap, Lip, Gap, 0};
    if (icon != Icon::None) {
        // Icons from Coin onwards keep their own colours, since white leaves a sprite unchanged;
        // those before it take the ink. The order of the Icon values therefore matters.
        Picture(button, icon, IconSize)
            .Place(At::Left, {Gap, Lip / 2})
            .Tinted(icon >= Icon::Coin ? Color::White : InkOn(color));
        margins.Left += IconSize + Gap / 2;
    }
    Label(button, text, Type::Strong).Stretch(margins).Tinted(InkOn(color));
    return button;
}

Built<Gui::Button> IconButton(Parent parent, Icon icon, Color color, float size) {
    const auto button = RaisedButton(parent, "IconButton", color, {size, size});
    // The opposite margins of 3 and -3 shift the icon up without changing its size.
    Picture(button, icon)
        .Span({0.2f, 0.2f}, {0.8f, 0.8f}, {0, Lip / 2, 0, -Lip / 2})
        .Tinted(icon >= Icon::Coin ? Color::White : InkOn(color));
    return button;
}

Built<Gui::Button> CardButton(Parent parent, Color color) {
    return ControlOn<Gui::Button>(Plate(parent, color), "Card");
}

Built<Gui::Button> HudButton(Parent parent, Icon icon, float size) {
    const auto button =
        ControlOn<Gui::Button>(Picture(parent, Skin::Disc(), {size, size}).Tinted(Palette::Glass), "HudButton");
    button->Tints.Hovered = {2.5f, 2.5f, 2.5f, 1};
    button->Tints.Pressed = {7, 6, 5, 1.3f};
    Picture(button, Skin::Ring()).Named("Ring").Stretch().Tinted(Palette::Text.WithAlpha(0.6f));
    Picture(button, icon).Span({0.23f, 0.23f}, {0.77f, 0.77f});
    return button;
}

// Finds the first label, even in a hidden child. In a dropdown that is the caption, which is made
// before the list.
Ref<Gui::Label> CaptionOf(Parent built) {
    return built.Object->GetComponentInChildren<Gui::Label>(Inactive::Include);
}

Ref<Gui::Image> IconOf(Parent built) {
    // Only for things that were built with an icon: the search result is used at once, with no
    // check. A Button made with Icon::None has no such child.
    return built.Object->FindDescendant("icon")->GetComponent<Gui::Image>();
}

Built<Gui::Toggle> Toggle(Parent parent, bool on) {
    constexpr Vec2 KnobSize{44, 44};
    const auto toggle =
        ControlOn<Gui::Toggle>(Plate(parent, Palette::Well, PillRadius).Place(At::Centre, {}, {110, 56}), "Toggle");
    toggle->OffMark =
        Picture(toggle, Skin::Disc(), KnobSize).Named("Off").Place(At::Left, {6, 0}).Tinted(Palette::Muted);
    // The lit plate covers the whole track and brings its own knob on the right, so it hides the
    // off knob beneath it.
    const auto lit = Plate(toggle, Palette::Good, PillRadius).Named("On");
    Picture(lit, Skin::Disc(), KnobSize).Place(At::Right, {-6, 0});
    toggle->OnMark = lit;
    toggle->SetOnSilently(on);
    return toggle;
}

Built<Gui::Slider> Slider(Parent parent, float min, float max, float value) {
    constexpr float Knob = 44;
    constexpr float TrackHeight = 16;
    const auto slider =
        ControlOn<Gui::Slider>(Backdrop(parent, Color::Clear).Place(At::Centre, {}, {FieldSize.x, 56}), "Slider");
    // The track is inset by half a knob, so the knob stays within the slider at both ends: 400 - 2
    // * 22 = 356 units of travel. The negative margins widen a line at mid-height to 16.
    const auto track = Plate(slider, Palette::Well, PillRadius)
                           .Named("Track")
                           .Span(At::Left, At::Right, Margins::Sides(Knob / 2, -TrackHeight / 2));
    slider->FillBox = Plate(track, Palette::Accent, PillRadius).Named("Fill");
    const auto handle = Picture(track, Skin::Disc(), {Knob, Knob}).Named("Handle").Tinted(Palette::Text);
    slider->Handle = handle;
    // Replaces the clear backdrop that ControlOn set as the face, on which a change of tint would
    // hardly show.
    slider->Face = handle;
    // The range comes first, so that the value is set against the slider's own limits.
    slider->SetRange(min, max);
    slider->SetValue(value);
    return slider;
}

Built<Gui::Dropdown> Dropdown(Parent parent, std::vector<std::string> options) {
    const auto dropdown = Field<Gui::Dropdown>(parent, "Dropdown");
    dropdown->Options = std::move(options);
    dropdown->Caption = Label(dropdown, "").Stretch({Gap, 0, 64, 0}).Aligned(At::Left);
    Picture(dropdown, Icon::Down, 32).Place(At::Right, {-Gap, 0}).Tinted(Palette::Muted);

    const auto list =
        Column(dropdown, 4).Named("List").Padded(Margins::All(8)).Span(At::BottomLeft, At::BottomRight).Hidden();
    list->FitContent = true;
    // Hung by its top from the field's lower edge, the list grows downwards as rows are added.
    list.Box()->SetPivot(At::Top);
    list.Add<Gui::Canvas>([](Gui::Canvas& canvas) {
        // Its own sorting lifts the open list above whatever is drawn after the dropdown in the
        // same canvas.
        canvas.OverrideSorting = true;
        canvas.SortingOrder = OpenListOrder;
    });
    // The list's ground. Loose keeps the column from laying it out as a row, and being the first
    // child puts it behind the rows.
    Panel(list, Palette::Neutral, CornerRadius).Loose();
    const auto row = CardButton(list).Place(At::Top, {}, {FieldSize.x, 64}).Hidden();
    Label(row, "").Stretch(Margins::Sides(Gap, 0)).Aligned(At::Left);
    dropdown->List = list;
    dropdown->RowTemplate = row;
    return dropdown;
}

Built<Gui::InputBox> InputBox(Parent parent, const std::string& hint) {
    const auto box = Field<Gui::InputBox>(parent, "InputBox");
    // The hint and the typed text use the same box and alignment, so the one appears exactly where
    // the other was.
    const auto line = [&](const std::string& text) {
        const auto label = Label(box, text).Stretch(Margins::Sides(Gap, 8)).Aligned(At::Left);
        label->Wrap = true;
        return label;
    };
    box->Placeholder = line(hint).Named("Hint").Tinted(Palette::Muted.WithAlpha(0.7f));
    box->Display = line("");
    return box;
}

Built<Gui::Label> Setting(Parent parent, const std::string& name) {
    const auto row = Row(parent).Named(name).Place(At::Centre, {}, {800, FieldSize.y});
    // The growing label takes the width that is left, which pushes a control added to the row to
    // its right end.
    return {Label(row, name).Aligned(At::Left).Grow(), row, row};
}

void TabStrip::Show(size_t tab, Ref<SceneObject> page) const {
    // Sets the page at once, because the tab's starting state was set silently and no event will
    // bring it. An unknown tab index throws.
    page->SetActive(Tabs.at(tab)->IsOn());
    Tabs.at(tab).OnChange(page, &SceneObject::SetActive);
}

TabStrip Tabs(Parent parent, const std::vector<std::string>& names) {
    TabStrip result{Row(parent, 8).Named("Tabs").Top(FieldSize.y)};
    result.Strip->StretchAcross = true;
    for (const std::string& name : names) {
        const auto tab = ControlOn<Gui::Toggle>(Plate(result.Strip).Grow(), name);
        tab->OffMark = Label(tab, name, Type::Strong).Stretch(Margins::Sides(12, 0)).Tinted(Palette::Muted);
        const auto chosen = Plate(tab, Palette::Accent).Named("Chosen");
        Label(chosen, name, Type::Strong).Stretch(Margins::Sides(12, 0)).Tinted(Palette::Ink);
        tab->OnMark = chosen;
        tab->Group = result.Strip;
        // Only the first tab starts switched on. This must precede the push_back, after which the
        // list is no longer empty.
        tab->SetOnSilently(result.Tabs.empty());
        result.Tabs.push_back(tab);
    }
    return result;
}

Built<Gui::ScrollView> ScrollList(Parent parent, float spacing) {
    const auto view = Scroller<Gui::ScrollView>(parent, {.Right = ScrollBarRoom});
    const auto column = Column(view, spacing);
    column->FitContent = true;
    return WithContent(view, column, true);
}

Built<Gui::ScrollView> ScrollRow(Parent parent, float spacing) {
    const auto view = Scroller<Gui::ScrollView>(parent, {.Bottom = ScrollBarRoom});
    const auto row = Row(view, spacing);
    row->FitContent = true;
    return WithContent(view, row, false);
}

Built<Gui::ScrollView> ScrollGrid(Parent parent, Vec2 cellSize, float spacing) {
    const auto view = Scroller<Gui::ScrollView>(parent, {.Right = ScrollBarRoom});
    const auto grid = Grid(view, cellSize, spacing);
    // Only the height follows the cells; the width stays that of the viewport.
    grid->FitHeight = true;
    return WithContent(view, grid, true);
}

Built<Gui::Pager> Pager(Parent parent) {
    const auto view = Scroller<Gui::Pager>(parent, {});
    // A pager gets no bar and skips WithContent, so its content is tied to a corner and not
    // stretched along an edge.
    const auto content = Group(view, "Content").Place(At::TopLeft);
    view->Content = content;
    return {view, view, content};
}

}  // namespace Content::Ui
