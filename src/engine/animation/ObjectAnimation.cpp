/*
 * Moves one clip's phase on by the frame's share of its length, then mixes, writes and applies it
 * through the rig.
 */
#include "engine/animation/ObjectAnimation.h"

#include "engine/core/Time.h"

namespace Engine {

void ObjectAnimation::WhenEnabled() {
    rig = Rig(Object());
    // Empty, so the next Mix fills it from the new rig's rest pose.
    pose.clear();
}

void ObjectAnimation::EachFrame() {
    if (!Clip) return;
    time = Clip->PhaseOf(time + Time::Delta() / Clip->Length);
    rig.Mix(pose, Clip, time, 1);
    rig.Write(pose);
    rig.ApplyProperties(Clip, time);
}

}  // namespace Engine
