#pragma once

#include "engine/ui/ScrollView.h"

namespace Engine::Gui {

/// A scroll view that comes to rest on one of the content's active children, its pages. Each page is as large as the
/// viewport, or, without `FitPagesToView`, as the content's own layout makes it; a page comes to rest in the middle of
/// the viewport, as near as the content's ends let it.
class Pager : public ScrollView {
public:
    float SnapRate = 12;  ///< Per second.
    bool FitPagesToView = true;
    Event<int> PageChanged;

    Pager();

    int PageCount() const;
    int CurrentPage() const { return page; }
    /// The index is clamped.
    void GoToPage(int index);
    void NextPage() { GoToPage(page + 1); }
    void PreviousPage() { GoToPage(page - 1); }

    void AfterFrame() override;
    void Arrange() override;
    void OnDragEnd(const Pointer& pointer) override;
    void OnWheel(float notches) override;

private:
    /// How far the content must go along for the page to be at rest: a page at one end of the content rests off the
    /// middle.
    float ToRest(int index) const;
    /// How far the page's middle is from the viewport's.
    float OffMiddle(int index) const;
    /// The page that the content comes nearest to resting on, among those that lie at or beyond where it is in the
    /// direction given (-1 towards the later pages, 1 towards the earlier ones, 0 either way).
    int NearestPage(int direction) const;

    int page = 0;
};

}  // namespace Engine::Gui
