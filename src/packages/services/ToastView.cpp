/*
 * Copies the engine's current toast into a strip and label that `Install` builds once on their own
 * canvas. Every frame compares the toast with the text already shown, so layout is redone only on
 * a change.
 */
#include "packages/services/ToastView.h"

#include "engine/system/Toast.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "packages/services/Widgets.h"

using namespace Engine;

namespace Services {
namespace {

constexpr Vec2 Padding{64, 40};
constexpr float HeightAboveBottom = 150;

}  // namespace

void ToastView::Install() {
    const auto root = Widgets::MakeCanvas("Toast", 2);
    const auto view = root->AddComponent<ToastView>();
    view->strip = Widgets::AddBox(*root, "Strip", {}, {}, Widgets::Ink.WithAlpha(0.88f));
    view->label = Widgets::AddText(view->strip->Object(), "", {}, {}, 34, Color::White);
    view->label->Box()->Stretch();
    view->label->Wrap = view->label->ShrinkToFit = view->label->Markup = false;
    view->strip->Object().SetActive(false);
}

void ToastView::AfterFrame() {
    // An empty text means no toast: it hides the strip.
    std::string text = Toast::Current();
    if (text == label->Text) return;
    strip->Object().SetActive(!text.empty());
    label->Text = std::move(text);
    // Must follow the new text, which the preferred size is measured from. The label is stretched
    // over the strip and so takes its size from it.
    strip->Box()->Place(Gui::At::Bottom, {0, HeightAboveBottom}, label->PreferredSize() + Padding);
}

}  // namespace Services
