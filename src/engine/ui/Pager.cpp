/*
 * Keeps a scroll view on one page: a drag or the wheel only chooses the page index, and each later
 * frame moves the content towards the place where that page rests. Distances are measured afresh
 * from the current layout, so the page is still found after its size or place changes.
 */
#include "engine/ui/Pager.h"

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutItem.h"

namespace Engine::Gui {
namespace {

constexpr float Tolerance = 0.5f;  ///< Units: rests nearer than this to each other are one.

/// A child's extent in its parent's space, from local values, as the scroll view works out its content's.
Rect ExtentInParent(const Rectangle& box) {
    box.Follow();
    const Rect local = box.LocalRect();
    const Vec2 origin = box.Object().LocalPosition().XY();
    const Vec2 scale = box.Object().LocalScale().XY();
    return Rect::FromCorners(origin + Vec2::Scale(local.Min(), scale), origin + Vec2::Scale(local.Max(), scale));
}

}  // namespace

Pager::Pager() {
    Horizontal = true;
    Vertical = false;
    // The snapping in `AfterFrame` moves the content after a drag instead.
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
    // Covers a share of the remaining way that depends on elapsed time, not on the number of
    // frames: at rate 12, a frame of 1/60 s covers 1 - exp(-0.2), about 18%.
    const float progress = 1 - std::exp(-SnapRate * Time::UnscaledDelta());
    Move({ToRest(page) * progress, 0});
}

void Pager::Arrange() {
    if (!Content) return;
    if (FitPagesToView) {
        const Vec2 view = Viewport()->Size();
        float x = 0;
        for (LayoutSlot& slot : LayoutSlot::ChildrenOf(Content->Object())) {
            slot.Size = view;
            slot.Put({x, 0});
            x += view.x;
        }
        Content->SetSize({x, view.y});
    }
    ScrollView::Arrange();
}

void Pager::OnDragEnd(const Pointer& pointer) {
    constexpr float FlickSpeed = 300;  // Units per second.
    // Read before the base class handles the release, so nothing it does to the velocity can alter
    // the choice of page.
    const float speed = Velocity.x;
    ScrollView::OnDragEnd(pointer);
    GoToPage(NearestPage(speed < -FlickSpeed ? -1 : speed > FlickSpeed ? 1 : 0));
}

void Pager::OnWheel(float notches) {
    notches < 0 ? NextPage() : PreviousPage();
}

float Pager::OffMiddle(int index) const {
    const auto& pages = LayoutSlot::ChildrenOf(Content->Object());
    // The current index can exceed the list when children were removed or deactivated.
    if (index < 0 || index >= SizeOf(pages)) return 0;
    Content->Follow();
    const float middle = Content->Object().LocalPosition().x +
                         ExtentInParent(*pages[index].Box).Center().x * Content->Object().LocalScale().x;
    return Viewport()->LocalRect().Center().x - middle;
}

float Pager::ToRest(int index) const {
    const Rect content = ContentRect();
    const Rect view = Viewport()->LocalRect();
    if (content.Width <= view.Width) return 0;
    // The bounds stop the content's ends from coming inside the view. With a view of 0..100 and
    // content of 0..250 they are -150 and 0, so a first page centred at 30 wants to move 20 but
    // rests at 0.
    return Math::Clamp(OffMiddle(index), view.x + view.Width - (content.x + content.Width), view.x - content.x);
}

int Pager::NearestPage(int direction) const {
    int best = -1;
    float bestRest = 0;
    for (int index = 0; index < PageCount(); ++index) {
        const float rest = ToRest(index);
        // Skips pages that lie against the flick: for direction -1, a rest of 30 gives -30 and is
        // passed over.
        if (rest * static_cast<float>(direction) < -Tolerance) continue;
        const float distance = std::abs(rest);
        // Of pages that rest in one place, the one on show stays, or else the one nearest the middle.
        const bool nearer = best < 0 || distance < bestRest - Tolerance ||
                            (distance <= bestRest + Tolerance && best != page &&
                             (index == page || std::abs(OffMiddle(index)) < std::abs(OffMiddle(best))));
        if (nearer) {
            best = index;
            bestRest = distance;
        }
    }
    // A flick beyond the last page in its direction finds none and settles for the nearest.
    // Direction 0 skips no page, so the second call cannot repeat itself.
    if (best < 0) return direction == 0 ? page : NearestPage(0);
    return best;
}

}  // namespace Engine::Gui
