/*
 * Tweak checks that both objects and at least one copy flag are set, then Copy writes the chosen
 * values from TargetTransform, the source, onto ChangeableTransform.
 */
#include "game/foundation/debug/TransformTweaker.h"

#include "engine/core/Log.h"

namespace Game::Tools {

using namespace Engine;

void TransformTweaker::Tweak() {
    if (!TargetTransform || !ChangeableTransform) {
        Log::Warning("Not set target transform or changable transform");
    } else if (!copyPosition && !copyRotation && !copyScale) {
        Log::Warning("At least one option should be selected in 'what to copy'");
    } else {
        counterDepth = 0;
        Copy(*TargetTransform, *ChangeableTransform);
    }
}

void TransformTweaker::Copy(const SceneObject& from, SceneObject& to) {
    if (copyLocalValue) {
        if (copyPosition) to.SetLocalPosition(from.LocalPosition());
        if (copyRotation) to.SetLocalRotation(from.LocalRotation());
    } else {
        // The parent is written before its children: moving it afterwards would carry them off the
        // world pose they had just received.
        if (copyPosition) to.SetPosition(from.Position());
        if (copyRotation) to.SetRotation(from.Rotation());
    }
    // Scale is local in both modes; copyLocalValue decides only about position and rotation.
    if (copyScale) to.SetLocalScale(from.LocalScale());

    if (!recursive || counterDepth > howDeep) return;
    ++counterDepth;
    // A child with no namesake under the source is left alone, with everything below it.
    for (const auto& child : to.Children()) {
        if (const auto partner = from.FindChild(child->Name())) Copy(*partner, *child);
    }
}

}  // namespace Game::Tools
