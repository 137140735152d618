#pragma once

#include "engine/animation/Playhead.h"

namespace Motion {

/// Something played over part of the body, whose changes of weight are eased.
struct MaskedLayer {
    Engine::Playhead Head;
    Engine::Ref<Engine::BoneMask> Mask;
    float Weight = 0;

    /// Clip events are sent through `output`, unless the layer is faded out.
    void Advance(float seconds, Engine::Animator& output);
    void Mix(Engine::Rig& rig, Engine::RigPose& pose);

private:
    float shownWeight = 0;
};

}  // namespace Motion
