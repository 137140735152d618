/*
 * Keeps on-screen marks over world targets, one static and a changing list of others. After each
 * frame it decides for each mark whether it may be seen, projects the visible ones and holds them
 * inside a rectangle of the viewport. Removed marks leave a null slot behind, which is cleared at
 * the end of the same pass.
 */
#include "game/ui/marks/UIMarkManager.h"

#include "engine/core/Containers.h"
#include "engine/render/Camera.h"
#include "game/foundation/library/FastMath.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/ui/marks/MarkDetails.h"
#include "game/ui/marks/MarkListBase.h"
#include "game/ui/marks/UIMarkView.h"
#include "game/ui/marks/UIMarkViewBase.h"

namespace Game::GlobalComponent {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Tools::FastMath;

bool UIMarkManager::IsCanViewMark() const {
    return !m_DialogWindow || !m_DialogWindow->IsActive();
}

void UIMarkManager::ActivateStaticMark(bool value) {
    m_StaticMark.mark->Object().SetActive(value);
}

std::shared_ptr<MarkContainer> UIMarkManager::AddDinamicMark(Ref<SceneObject> target, const std::string& typeMark) {
    // Looked up first, so an unknown type throws before a view has been created.
    const MarkDetails details = m_MarksData->GetMarkByType(typeMark);
    const auto view = Instantiate(m_UIMarkSimpleTemplate, m_MarkParent);
    return m_DinamicMarks.emplace_back(std::make_shared<MarkContainer>(view, target, details));
}

void UIMarkManager::RemoveDinamicMarks(std::shared_ptr<MarkContainer> mark) {
    const int index = IndexOf(m_DinamicMarks, mark);
    // A null argument could match a slot that is already emptied, so it is tested as well as the
    // index.
    if (!mark || index < 0) return;
    mark->FreeResources();
    // The slot is emptied rather than erased, so the list keeps its length until RemoveNullMarks
    // runs.
    m_DinamicMarks[index] = nullptr;
}

void UIMarkManager::HideMark(MarkContainer& markContainer, bool value) {
    markContainer.mark->Hide(value);
}

float UIMarkManager::GetDistance(const MarkContainer& markContainer) const {
    // A missing target counts as distance 0, which hides the mark whenever its minimum distance is
    // above 0.
    if (!markContainer.Target()) return 0;
    const auto player = PlayerInteractionsManager::Instance();
    const Vec3 from = player ? player->GetPlayerPosition() : m_Camera->ViewportToWorld({0.5f, 0.5f, 0.5f});
    return Vec3::Distance(from, markContainer.Target()->Position());
}

void UIMarkManager::UpdateMarkPosition(MarkContainer& markContainer) {
    if (!markContainer.Target()) return;
    const Vec3 target = markContainer.Target()->Position();
    viewportPos = m_Camera->WorldToViewport(target + markContainer.offset);
    if (viewportPos.z < 0) {
        // A point behind the camera projects mirrored, so its side is the opposite one.
        constexpr float BeyondAnyEdge = 20;
        // The line is made long enough to reach past the rectangle. With the centre at (0.5, 0.5),
        // a mirrored point at (0.7, 0.5) gives the direction (-0.2, 0), stretched to (-20, 0), so
        // the mark lands on the left edge.
        const Vec3 side =
            FastMath::SetVectorLength(CenterViewPort - m_Camera->WorldToViewport(target).WithZ(0), BeyondAnyEdge);
        viewportPos = FastMath::LineIntersectionRect(CenterViewPort, CenterViewPort + side, m_RectView);
    } else if (!FastMath::PointInRect(viewportPos, m_RectView)) {
        // A target in front but outside the rectangle is pulled back to the edge along the line
        // from the centre.
        viewportPos = FastMath::LineIntersectionRect(CenterViewPort, viewportPos, m_RectView);
    }
    // Viewport coordinates run from 0 to 1 across the screen, so 0.5 on a screen 1920 pixels wide
    // becomes 960.
    markContainer.mark->Object().SetPosition(Vec3(Vec2::Scale(viewportPos.XY(), m_Camera->PixelSize())));
}

void UIMarkManager::UpdateMarkDistanceLabel(MarkContainer& markContainer, float dist) {
    // Other kinds of view have no distance label and are passed over.
    if (const auto view = markContainer.mark.As<UIMarkView>()) view->UpdateDistanceLabel(dist);
}

void UIMarkManager::UpdateStaticMark() {
    if (ShowOrHide(m_StaticMark, IsCanViewMark())) UpdateMarkDistanceLabel(m_StaticMark, GetDistance(m_StaticMark));
}

void UIMarkManager::UpdateDinamicMarks() {
    for (const auto& mark : m_DinamicMarks) {
        // Emptied slots are skipped, and the target is tested before it is asked whether it is
        // active.
        if (mark) ShowOrHide(*mark, IsCanViewMark() && mark->Target() && mark->Target()->IsActiveInScene());
    }
}

// Hides a mark that is not allowed or whose target is too near: with a minimum of 3, a target at 2
// metres is hidden and one at 3 is shown. Only a shown mark is moved, and the result tells the
// caller whether its label needs updating.
bool UIMarkManager::ShowOrHide(MarkContainer& mark, bool allowed) {
    const bool shown = allowed && GetDistance(mark) >= mark.MinDistanceView;
    HideMark(mark, !shown);
    if (shown) UpdateMarkPosition(mark);
    return shown;
}

void UIMarkManager::RemoveNullMarks() {
    std::erase(m_DinamicMarks, nullptr);
}

void UIMarkManager::WhenLoaded() {
    instance = this;
}

void UIMarkManager::AfterFrame() {
    UpdateStaticMark();
    UpdateDinamicMarks();
    // Runs after the loop over the list, because erasing during it would invalidate the loop's
    // iterators.
    RemoveNullMarks();
}

}  // namespace Game::GlobalComponent
