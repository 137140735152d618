/*
 * Applies the clip's pose at the set time to its own object.
 */
#include "game/economy/preview/SimplePreviewAnimation.h"

#include "engine/animation/AnimationClip.h"

using namespace Engine;

namespace Kr::Scripts {

void SimplePreviewAnimation::Preview() {
    clip->Sample(Object(), time);
}

}  // namespace Kr::Scripts
