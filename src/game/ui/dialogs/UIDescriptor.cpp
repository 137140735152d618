/*
 * Shows one shared tooltip beside a widget, as a child of that widget, and hides it after the
 * given time or when the tooltip is disabled.
 */
#include "game/ui/dialogs/UIDescriptor.h"

#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"

namespace Game::UI {

using namespace Engine;

void UIDescriptor::ShowInfo(Ref<Gui::Rectangle> showedRectTransform, const std::string& description, float showedTime) {
    // First, because leaving an inactive widget wakes the tooltip, and joining one hides it.
    Object().SetParent(showedRectTransform->Object());
    Object().SetLocalScale(Vec3::One);
    Container->Object().SetActive(true);
    DescriptionText->Text = description;

    const Vec3 target = showedRectTransform->Object().Position();
    const Vec2 middle = Screen::Size() / 2;
    // Each axis points from the widget towards the middle of the screen. With the middle at (960,
    // 540), a widget at (1500, 200) gives (-1, 1); sizes of 200 by 100 and 100 by 60 then make the
    // offset (-150, 80).
    const Vec2 inward{target.x > middle.x ? -1.0f : 1.0f, target.y > middle.y ? -1.0f : 1.0f};
    Object().SetLocalPosition(Vec3(Vec2::Scale(inward, (myRectTransform->Size() + showedRectTransform->Size()) / 2)));

    // The timer of an earlier call would otherwise hide this tooltip too soon. The new one uses
    // the real clock, so it does not depend on game time.
    CancelDelayedCalls();
    CallLater(
        showedTime, [this] { HideInfo(); }, Clock::Real);
}

void UIDescriptor::HideInfo() {
    Container->Object().SetActive(false);
    CancelDelayedCalls();
}

void UIDescriptor::WhenAwake() {
    instance = this;
    myRectTransform = Gui::Rectangle::Of(Object());
}

void UIDescriptor::WhenDisabled() {
    HideInfo();
}

}  // namespace Game::UI
