#pragma once

namespace Game::UI {

/// A paged popup that presents new content.
class INewContentInfoView {
public:
    virtual ~INewContentInfoView() = default;

    virtual void InitView() = 0;
    virtual void OpenView() = 0;
    virtual void CloseView() = 0;
    virtual void OnPageChanged() = 0;
    virtual void ShowCloseButton() = 0;
    virtual void HideCloseButton() = 0;
};

}  // namespace Game::UI
