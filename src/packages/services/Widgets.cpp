/*
 * Assembles interface pieces from scene objects and hands back the component that a caller will go
 * on to adjust. Boxes and texts are the base: each is a new child placed about its parent's
 * centre. A backdrop is a box stretched over its parent, and a button is a box with a text on top.
 */
#include "packages/services/Widgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Services {

Ref<SceneObject> Widgets::MakeCanvas(const std::string& name, int layer) {
    constexpr int AboveTheGame = 30000;
    const auto root = SceneObject::Create(name);
    root->KeepAcrossScenes();
    // The layer is added to a high base, so layer 2 sorts at 30002.
    root->AddComponent<Gui::Canvas>([layer](Gui::Canvas& canvas) { canvas.SortingOrder = AboveTheGame + layer; });
    return root;
}

void Widgets::AddBackdrop(SceneObject& parent, Color colour) {
    const auto backdrop = AddBox(parent, "Backdrop", {}, {}, colour);
    // Replaces the empty size that the box was made with.
    backdrop->Box()->Stretch();
    backdrop->TakesPointer = true;
}

Ref<Gui::Image> Widgets::AddBox(SceneObject& parent, const std::string& name, Vec2 place, Vec2 size, Color colour) {
    const auto object = parent.AddChild(name);
    Gui::Rectangle::Of(object)->Place(Gui::At::Centre, place, size);
    return object->AddComponent<Gui::Image>([colour](Gui::Image& image) { image.Tint = colour; });
}

Ref<Gui::Label> Widgets::AddText(SceneObject& parent, const std::string& text, Vec2 place, Vec2 size, float fontSize,
                                 Color colour) {
    const auto object = parent.AddChild("Text");
    Gui::Rectangle::Of(object)->Place(Gui::At::Centre, place, size);
    // The arguments are captured by reference, so this setup has to run before `AddText` returns.
    return object->AddComponent<Gui::Label>([&](Gui::Label& label) {
        label.Text = text;
        label.FontSize = fontSize;
        label.Tint = colour;
        label.Wrap = true;
        label.ShrinkToFit = true;
    });
}

Ref<Gui::Button> Widgets::AddButton(SceneObject& parent, const std::string& caption, Vec2 place, Color colour) {
    constexpr Vec2 Size{420, 96};
    constexpr float FontSize = 36;
    const auto face = AddBox(parent, caption, place, Size, colour);
    // The face is both the area that takes the pointer and the image that the button is given as
    // its `Face`. The caption is its child, so an offset of zero centres it.
    face->TakesPointer = true;
    AddText(face->Object(), caption, {}, Size, FontSize, Color::White)->Bold = true;
    return face->Object().AddComponent<Gui::Button>([face](Gui::Button& button) { button.Face = face; });
}

}  // namespace Services
