#pragma once

#include "content/ui_kit/Built.h"
#include "content/ui_kit/Icons.h"
#include "content/ui_kit/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/StackLayout.h"

namespace Content::Ui {

/// A new root object that covers the screen, with at least 1920 x 1080 units.
Built<Engine::Gui::Canvas> Canvas(const std::string& name, int sortingOrder = 0);
/// Makes an existing root, such as a template, a canvas.
Built<Engine::Gui::Canvas> CanvasOn(Engine::Ref<Engine::SceneObject> root, int sortingOrder = 0);
/// Gives any object, such as the root of a row's template, a rectangle and the chained calls.
Built<Engine::Gui::Rectangle> Frame(Engine::Ref<Engine::SceneObject> object);

// These fill their parent until they are placed.

/// An empty rectangle.
Built<Engine::Gui::Rectangle> Group(Parent parent, const std::string& name = "Group");
/// Children keep their size and are centred vertically, from the left.
Built<Engine::Gui::StackLayout> Row(Parent parent, float spacing = Gap);
/// Children keep their height and take the full width, from the top.
Built<Engine::Gui::StackLayout> Column(Parent parent, float spacing = Gap);
Built<Engine::Gui::GridLayout> Grid(Parent parent, Engine::Vec2 cellSize, float spacing = Gap);
/// A rounded surface that stops pointers.
Built<Engine::Gui::Image> Panel(Parent parent, Engine::Color color = Palette::Panel, float cornerRadius = 24);
/// A rounded surface that lets pointers through: a tile, the ground of a HUD display.
Built<Engine::Gui::Image> Plate(Parent parent, Engine::Color color = Palette::Card, float cornerRadius = 16);
/// A rounded outline, such as a selection mark.
Built<Engine::Gui::Image> Border(Parent parent, Engine::Color color = Palette::Accent, float cornerRadius = 16);
/// A plain sheet that stops pointers. A clear one is an area to touch.
Built<Engine::Gui::Image> Backdrop(Parent parent, Engine::Color color = Palette::Scrim);

// These are centred in their parent until they are placed.

/// Takes the free room in a row or column.
Built<Engine::Gui::Rectangle> Spacer(Parent parent);
/// A thin line in a column.
Built<Engine::Gui::Image> Divider(Parent parent);
/// Keeps the sprite's proportions.
Built<Engine::Gui::Image> Picture(Parent parent, Engine::Ref<Engine::Sprite> sprite, Engine::Vec2 size = {128, 128});
Built<Engine::Gui::Image> Picture(Parent parent, Icon icon, float size = 56);
/// One centred line, 400 wide, which shrinks when it is too long.
Built<Engine::Gui::Label> Label(Parent parent, const std::string& text, TextStyle style = Type::Body);
/// The same with a dark rim, to be read over the 3D view.
Built<Engine::Gui::Label> HudLabel(Parent parent, const std::string& text, TextStyle style = Type::Strong);
/// Wrapped text from the top left, as high as it needs to be.
Built<Engine::Gui::Label> Paragraph(Parent parent, const std::string& text, TextStyle style = Type::Body);
/// A dark pill with an icon (the child "icon") and a number, 240 x 60.
Built<Engine::Gui::Label> Chip(Parent parent, Icon icon, const std::string& text);
/// A track, 400 x 24, whose image is filled by `FillAmount`.
Built<Engine::Gui::Image> Bar(Parent parent, Engine::Color color = Palette::Accent, float amount = 1);

/// A new child with a rectangle and a `T`.
template <class T>
Built<T> Make(Parent parent, const std::string& name, Engine::Vec2 size = {100, 100}) {
    const Engine::Ref<Engine::SceneObject> object = parent.Object->AddChild(name);
    Engine::Gui::Rectangle::Of(object)->SetSize(size);
    return Built<T>(object->GetOrAddComponent<T>());
}

}  // namespace Content::Ui
