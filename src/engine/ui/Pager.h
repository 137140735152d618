#pragma once

#include "engine/ui/ScrollView.h"

namespace Engine::Gui {

/// A scroll view that lays the content's active children side by side, each as large as the viewport, and comes to rest
/// on one of them.
class Pager : public ScrollView {
public:
    float SnapRate = 12;  ///< Per second.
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
    float ShownPage() const;

    int page = 0;
};

}  // namespace Engine::Gui
