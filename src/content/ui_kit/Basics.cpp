/*
 * Makes the plain parts of the interface, which the larger controls are put together from. Each
 * builder adds a named child through Make, sets up its component and returns a Built, whose
 * chained calls then place, tint or rename it. Rounded surfaces all go through Stretched, and
 * every text goes through Label, which also attaches the translation. Where a part consists of
 * several objects, the Built pairs the component that callers change with the object that they
 * move.
 */
#include "content/ui_kit/Basics.h"

#include "content/ui_kit/Skin.h"
#include "game/foundation/localisation/LocalizedText.h"
#include "packages/ui_effects/Outline.h"

namespace Content::Ui {

using namespace Engine;

namespace {

Built<Gui::Image> Stretched(Parent parent, const std::string& name, Ref<Sprite> sprite, Color color,
                            float cornerRadius) {
    const auto image = Make<Gui::Image>(parent, name).Stretch().Tinted(color);
    image->Sprite = sprite;
    // Scales the sprite's border so that its corners come out at the wanted radius: a radius of
    // half CornerPixels gives 0.5.
    image->BorderScale = cornerRadius / Skin::CornerPixels;
    return image;
}

}  // namespace

Built<Gui::Canvas> Canvas(const std::string& name, int sortingOrder) {
    return CanvasOn(SceneObject::Create(name), sortingOrder);
}

Built<Gui::Canvas> CanvasOn(Ref<SceneObject> root, int sortingOrder) {
    RegisterTextIcons();
    // An object that already has a canvas keeps it, and only its settings change.
    const Built canvas(root->GetOrAddComponent<Gui::Canvas>());
    canvas->SortingOrder = sortingOrder;
    canvas->Arrange();
    return canvas;
}

Built<Gui::Rectangle> Frame(Ref<SceneObject> object) {
    return Built(Gui::Rectangle::Of(object));
}

Built<Gui::Rectangle> Group(Parent parent, const std::string& name) {
    return Make<Gui::Rectangle>(parent, name).Stretch();
}

Built<Gui::StackLayout> Row(Parent parent, float spacing) {
    const auto row = Make<Gui::StackLayout>(parent, "Row").Stretch().Aligned(At::Left);
    row->Vertical = false;
    row->Spacing = spacing;
    return row;
}

Built<Gui::StackLayout> Column(Parent parent, float spacing) {
    const auto column = Make<Gui::StackLayout>(parent, "Column").Stretch();
    column->StretchAcross = true;
    column->Spacing = spacing;
    return column;
}

Built<Gui::GridLayout> Grid(Parent parent, Vec2 cellSize, float spacing) {
    const auto grid = Make<Gui::GridLayout>(parent, "Grid").Stretch();
    grid->CellSize = cellSize;
    grid->Spacing = {spacing, spacing};
    return grid;
}

Built<Gui::Image> Panel(Parent parent, Color color, float cornerRadius) {
    const auto panel = Plate(parent, color, cornerRadius).Named("Panel");
    panel->TakesPointer = true;
    return panel;
}

Built<Gui::Image> Plate(Parent parent, Color color, float cornerRadius) {
    return Stretched(parent, "Plate", Skin::Rounded(), color, cornerRadius);
}

Built<Gui::Image> Border(Parent parent, Color color, float cornerRadius) {
    return Stretched(parent, "Border", Skin::RoundedOutline(), color, cornerRadius);
}

Built<Gui::Image> Backdrop(Parent parent, Color color) {
    const auto backdrop = Stretched(parent, "Backdrop", nullptr, color, 0);
    backdrop->TakesPointer = true;
    return backdrop;
}

Built<Gui::Rectangle> Spacer(Parent parent) {
    // Starts with an empty size instead of Make's 100 x 100, so its extent comes from its share of
    // the free room.
    return Make<Gui::Rectangle>(parent, "Spacer", {}).Grow();
}

Built<Gui::Image> Divider(Parent parent) {
    return Make<Gui::Image>(parent, "Divider", {400, 3}).Tinted(Palette::Neutral.WithAlpha(0.5f));
}

Built<Gui::Image> Picture(Parent parent, Ref<Sprite> sprite, Vec2 size) {
    const auto picture = Make<Gui::Image>(parent, "Picture", size);
    picture->Sprite = sprite;
    picture->KeepAspect = true;
    return picture;
}

Built<Gui::Image> Picture(Parent parent, Icon icon, float size) {
    // The name "icon" is a contract: IconOf in the controls finds the image by it.
    return Picture(parent, IconSprite(icon), {size, size}).Named("icon");
}

Built<Gui::Label> Label(Parent parent, const std::string& text, TextStyle style) {
    constexpr float HeightPerSize = 1.4f;
    // The height follows the type size, so text of size 30 gets a box 42 high.
    const auto label = Make<Gui::Label>(parent, "Label", {400, style.Size * HeightPerSize}).Tinted(style.Tint);
    label->Text = text;
    label->FontSize = style.Size;
    label->Bold = style.Bold;
    label->ShrinkToFit = true;
    // Shown in the chosen language, and again in each that is chosen later.
    label.Add<Managers::Localization::LocalizedText>();
    return label;
}

Built<Gui::Label> HudLabel(Parent parent, const std::string& text, TextStyle style) {
    const auto label = Label(parent, text, style);
    label.Add<UiEffects::Outline>()->Tint = Palette::Well.WithAlpha(0.55f);
    return label;
}

Built<Gui::Label> Paragraph(Parent parent, const std::string& text, TextStyle style) {
    const auto label = Label(parent, text, style).Aligned(At::TopLeft);
    // Label turns shrinking on. Here the text keeps its size, and the box grows in height instead.
    label->ShrinkToFit = false;
    label->Wrap = label->FitHeight = true;
    return label;
}

Built<Gui::Label> Chip(Parent parent, Icon icon, const std::string& text) {
    const auto pill = Plate(parent, Palette::Glass, PillRadius).Named("Chip").Place(At::Centre, {}, {240, 60});
    Picture(pill, icon, 46).Place(At::Left, {14, 0});
    // The icon ends at 14 + 46 = 60, so the text begins 8 further on and has 240 - 68 - 22 = 150
    // units before it shrinks.
    const auto label = Label(pill, text, Type::Strong).Stretch({68, 0, 22, 0}).Aligned(At::Right);
    // The label is the component, so `->Text` changes the number, while Place and Hidden act on
    // the whole pill.
    return {label, pill, pill};
}

Built<Gui::Image> Bar(Parent parent, Color color, float amount) {
    const auto track =
        Plate(parent, Palette::Well.WithAlpha(0.8f), PillRadius).Named("Bar").Place(At::Centre, {}, {400, 24});
    // The margin of 3 leaves a rim of the track visible: the fill is 394 x 18 in a track of 400 x
    // 24.
    const auto fill = Plate(track, color, PillRadius).Named("Fill").Stretch(Margins::All(3));
    fill->Fill = Gui::Fill::FromLeft;
    fill->FillAmount = amount;
    // `->FillAmount` reaches the fill, but placing the result moves the track and the fill with
    // it.
    return {fill, track, track};
}

}  // namespace Content::Ui
