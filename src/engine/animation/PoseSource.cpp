/*
 * Attaches the source to the animator on its object, which Output finds or adds when none is
 * remembered.
 */
#include "engine/animation/PoseSource.h"

#include "engine/animation/Animator.h"

namespace Engine {

void PoseSource::WhenEnabled() {
    Output()->Attach(this);
}

Ref<Animator> PoseSource::Output() {
    if (!output) output = Object().GetOrAddComponent<Animator>();
    return output;
}

}  // namespace Engine
