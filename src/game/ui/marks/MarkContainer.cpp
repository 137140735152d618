/*
 * Applies a mark type's look to a view and later releases that view. The icon, colour and scale go
 * to the view, while the hide distance and offset stay here for the manager to read.
 */
#include "game/ui/marks/MarkContainer.h"

#include "game/ui/marks/MarkDetails.h"
#include "game/ui/marks/UIMarkViewBase.h"

namespace Game::GlobalComponent {

using namespace Engine;

MarkContainer::MarkContainer(Ref<UIMarkViewBase> markView, Ref<SceneObject> targetTransform, const MarkDetails& details)
    : mark(markView), target(targetTransform) {
    SetupMark(details);
}

void MarkContainer::SetupMark(const MarkDetails& details) {
    // Without a view the distance and offset are not taken over either.
    if (!mark) return;
    mark->SetIconSprite(details.icon);
    mark->SetIconColor(details.color);
    mark->Object().SetLocalScale(details.scale);
    MinDistanceView = details.hideDistance;
    offset = Vec3(details.offset);
}

void MarkContainer::FreeResources() {
    // Only the link to the world object is dropped; the object itself lives on, unlike the view.
    target = nullptr;
    if (mark) Destroy(mark->Object());
}

}  // namespace Game::GlobalComponent
