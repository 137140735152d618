#include "engine/ui/Pager.h"

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutItem.h"

namespace Engine::Gui {

Pager::Pager() {
    Horizontal = true;
    Vertical = false;
    Inertia = false;
}

int Pager::PageCount() const {
    return Content ? SizeOf(LayoutSlot::ChildrenOf(Content->Object())) : 0;
}

void Pager::GoToPage(int index) {
    index = Math::ClampInt(index, 0, std::max(0, PageCount() - 1));
    if (std::exchange(page, index) != index) PageChanged.Raise(index);
}

void Pager::AfterFrame() {
    ScrollView::AfterFrame();
    if (!Content || IsDragging()) return;
    const float progress = 1 - std::exp(-SnapRate * Time::UnscaledDelta());
    Move({(ShownPage() - static_cast<float>(page)) * Viewport()->Width() * progress, 0});
}

void Pager::Arrange() {
    if (!Content) return;
    const Vec2 view = Viewport()->Size();
    float x = 0;
    for (LayoutSlot& slot : LayoutSlot::ChildrenOf(Content->Object())) {
        slot.Size = view;
        slot.Put({x, 0});
        x += view.x;
    }
    Content->SetSize({x, view.y});
    ScrollView::Arrange();
}

void Pager::OnDragEnd(const Pointer& pointer) {
    constexpr float FlickSpeed = 300;  // Units per second.
    const float shown = ShownPage();
    const float speed = Velocity.x;
    ScrollView::OnDragEnd(pointer);
    GoToPage(speed < -FlickSpeed  ? Math::CeilToInt(shown)
             : speed > FlickSpeed ? Math::FloorToInt(shown)
                                  : Math::RoundToInt(shown));
}

void Pager::OnWheel(float notches) {
    notches < 0 ? NextPage() : PreviousPage();
}

float Pager::ShownPage() const {
    const Rect view = Viewport()->LocalRect();
    return view.Width > 0 ? (view.x - ContentRect().x) / view.Width : 0;
}

}  // namespace Engine::Gui
