/*
 * Walks two object trees together and gives each matched object its counterpart's local position,
 * rotation and scale.
 */
#include "game/foundation/library/Utils.h"

#include "engine/core/SceneObject.h"

namespace Game::GlobalComponent {

using namespace Engine;

void Utils::CopyTransforms(Ref<SceneObject> reference, Ref<SceneObject> subject) {
    subject->SetLocalPose(reference->LocalPosition(), reference->LocalRotation());
    subject->SetLocalScale(reference->LocalScale());
    for (int index = 0; index < reference->ChildCount(); ++index) {
        const auto child = reference->Child(index);
        // The child at the same index is tried first, then a search by name. A reference child
        // without a partner is skipped with its whole subtree.
        const bool inSamePlace = index < subject->ChildCount() && subject->Child(index)->Name() == child->Name();
        const auto partner = inSamePlace ? subject->Child(index) : subject->FindChild(child->Name());
        if (partner) CopyTransforms(child, partner);
    }
}

}  // namespace Game::GlobalComponent
