/*
 * Builds the two frames that screens start from, a modal window and a full page, and hands back
 * their parts for the caller to fill and bind. Both hang everything below one canvas group that
 * stretches over the parent, so switching or fading that root acts on the whole frame. The body is
 * set by margins that leave out the header, so its size follows the window's.
 */
#include "content/ui_kit/Screens.h"

#include "content/ui_kit/Skin.h"

namespace Content::Ui {

using namespace Engine;

DialogFrame Dialog(Parent parent, const std::string& title, Vec2 size, Footer footer) {
    constexpr float TitleHeight = 104;
    constexpr float CloseSize = 68;
    constexpr float ShadowReach = 56;
    constexpr float CornerRadius = 28;

    DialogFrame dialog;
    dialog.Root = Make<Gui::CanvasGroup>(parent, title.empty() ? "Dialog" : title).Stretch();
    Backdrop(dialog.Root);
    dialog.Window = Make<Gui::Rectangle>(dialog.Root, "Window", size);
    // The negative margins push the shadow 56 units past the window on all four sides.
    Plate(dialog.Window, Color::Black.WithAlpha(0.6f), ShadowReach * 1.5f)
        .Named("Shadow")
        .Stretch(Margins::All(-ShadowReach))
        ->Sprite = Skin::Shadow();
    Panel(dialog.Window, Palette::Panel, CornerRadius);

    // The header is round above and square below.
    const auto header = Plate(dialog.Window, Palette::Card, CornerRadius).Named("Header").Top(TitleHeight);
    // As high as the plate's corner radius, so it squares off just the two lower corners.
    Backdrop(header, Palette::Card).Bottom(CornerRadius);
    Backdrop(header, Palette::Accent).Named("Rule").Bottom(4);
    // The button uses 20 + 68 units at the right. Keeping 108 free on both sides leaves a gap
    // beside it and the title's box centred.
    dialog.Title = Label(header, title, Type::Title).Named("Title").Stretch(Margins::Sides(CloseSize + 2 * Gap, 0));
    dialog.Close =
        IconButton(header, Icon::Close, Palette::Danger, CloseSize).Named("Close").Place(At::Right, {-Gap, 2});

    // With buttons, the body ends 36 + 84 + 20 = 140 units above the bottom, one gap over the row,
    // and starts 140 below the top: a window 620 high leaves it 340. Without them it gets 444.
    const float footerHeight = footer == Footer::Buttons ? ControlHeight + Gap : 0;
    dialog.Body = Group(dialog.Window, "Body").Stretch({Inset, Inset + footerHeight, Inset, TitleHeight + Inset});
    if (footer == Footer::Buttons) {
        dialog.Buttons =
            Row(dialog.Window).Named("Buttons").Bottom(ControlHeight, Margins::All(Inset)).Aligned(At::Centre);
    }
    return dialog;
}

PageFrame Page(Parent parent, const std::string& title) {
    constexpr float HeaderHeight = 120;

    PageFrame page;
    page.Root = Make<Gui::CanvasGroup>(parent, title.empty() ? "Page" : title).Stretch();
    page.Ground = Backdrop(page.Root, Palette::Well).Named("Ground");
    page.Body = Group(page.Root, "Body").Stretch({Inset, Inset, Inset, HeaderHeight + Inset});

    const auto header = Backdrop(page.Root, Palette::Panel).Named("Header").Top(HeaderHeight);
    Backdrop(header, Palette::Accent).Named("Rule").Bottom(4);
    page.Back = IconButton(header, Icon::Left).Named("Back").Place(At::Left, {Inset, 2});
    // Starts at 2 * 36 + 84 = 156 units, past the back button, and ends at the header's middle,
    // where the corner row's half begins.
    page.Title = Label(header, title, Type::Title)
                     .Named("Title")
                     .Span({0, 0}, {0.5f, 1}, {.Left = 2 * Inset + ControlHeight})
                     .Aligned(At::Left);
    page.Corner = Row(header).Named("Corner").Span({0.5f, 0}, {1, 1}, {.Right = Inset}).Aligned(At::Right);
    return page;
}

}  // namespace Content::Ui
