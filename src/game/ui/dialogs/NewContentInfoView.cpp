/*
 * Presents new content in a paged popup, once for each application version. RebuildView makes a
 * page and a page dot for each entry and leaves the popup hidden. On start, after a short delay,
 * the stored version is compared with the running one; if they differ, the page clicks are
 * connected and the popup opens. Turning pages moves the selection, the last page brings up the
 * close button, and closing stores the version.
 */
#include "game/ui/dialogs/NewContentInfoView.h"

#include "engine/core/Containers.h"
#include "engine/render/Sprite.h"
#include "engine/system/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/ui/dialogs/NewContentInfoContainerHelper.h"

namespace Game::UI {

using namespace Engine;

namespace {

constexpr float OpenDelay = 0.1f;  ///< Seconds.

// Child 1 is removed until a single child is left, so three children take two rounds. The removal
// has to be immediate, or the count would not fall and the loop would not end. The parent must
// have at least one child.
Ref<SceneObject> KeepFirstChild(Ref<SceneObject> parent) {
    while (parent->ChildCount() > 1) DestroyNow(parent->Child(1));
    return parent->Child(0);
}

}  // namespace

Ref<NewContentInfoView> NewContentInfoView::Instance() {
    if (!instance) instance = FindInScenes<NewContentInfoView>();
    return instance;
}

std::string NewContentInfoView::WasShownForThisVersion() {
    return BaseProfile::ResolveValue(VersionSaveKey, std::string());
}

void NewContentInfoView::InitView() {
    for (int page = 0; page < SizeOf(existingHelpers); ++page) {
        // The pager and the page number are captured by value, because the click comes long after
        // this loop has ended.
        existingHelpers[page]->SetAction([pager = horizontalPageView, page] { pager->GoToPage(page); });
    }
}

void NewContentInfoView::OpenView() {
    SetShown(true);
    // A single page cannot be turned, and the popup could never be closed.
    if (newContentInfo.size() == 1) ShowCloseButton();
}

void NewContentInfoView::CloseView() {
    // The version is stored on closing, not on opening, so a popup that was still open when the
    // game ended comes back at the next start.
    BaseProfile::StoreValue(Application::Version(), VersionSaveKey);
    SetShown(false);
    HideCloseButton();
}

void NewContentInfoView::SetShown(bool shown) {
    canvasGroup->Alpha = shown ? 1 : 0;
    canvasGroup->Interactable = canvasGroup->BlocksPointer = shown;
    horizontalPageView->SetEnabled(shown);
}

void NewContentInfoView::OnPageChanged() {
    // The index still names the page being left, so it is deselected before the pager's new page
    // is read.
    existingHelpers.at(currentHelperIndex)->Deselect();
    currentHelperIndex = horizontalPageView->CurrentPage();
    existingHelpers.at(currentHelperIndex)->Select();
    // With three entries, index 2 is the last, since 2 + 1 equals 3. Turning back afterwards
    // leaves the close button in place.
    if (currentHelperIndex + 1 == SizeOf(newContentInfo)) ShowCloseButton();
}

void NewContentInfoView::ShowCloseButton() {
    closeButton->SetActive(true);
    nextButton->SetActive(false);
}

void NewContentInfoView::HideCloseButton() {
    closeButton->SetActive(false);
    nextButton->SetActive(true);
}

void NewContentInfoView::RebuildView() {
    if (newContentInfo.empty()) return;
    // Both parents are fetched before the pruning, which may destroy the samples themselves;
    // containerSample is then pointed at the page that survived.
    const auto pages = containerSample->Object().Parent();
    const auto dots = toggleSample->Object().Parent();
    containerSample = KeepFirstChild(pages)->GetComponent<NewContentInfoContainerHelper>();
    const auto firstDot = KeepFirstChild(dots);

    existingHelpers.clear();
    for (const auto& content : newContentInfo) {
        const bool isFirst = existingHelpers.empty();
        // The first entry reuses the surviving page and the others get copies: three entries make
        // two new pages and two new dots.
        const auto page = existingHelpers.emplace_back(isFirst ? containerSample : Instantiate(containerSample, pages));
        page->Setup(content.GetHeader(), content.GetImage(), content.GetDescription(), nullptr);
        if (isFirst) continue;
        page->Deselect();
        Instantiate(firstDot, dots);
    }
    SetShown(false);
    HideCloseButton();
}

void NewContentInfoView::WhenStarted() {
    StartRoutine(OpenIfNew());
}

Routine NewContentInfoView::OpenIfNew() {
    co_await Seconds(OpenDelay);
    if (newContentInfo.empty() || WasShownForThisVersion() == Application::Version()) co_return;
    InitView();
    OpenView();
}

}  // namespace Game::UI
