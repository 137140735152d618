#pragma once

#include "engine/Forward.h"
#include "engine/animation/Rig.h"
#include "engine/core/Component.h"

namespace Engine {

/// Plays one clip on its object for as long as it is enabled: a swinging sign, a turning fan.
class ObjectAnimation : public Component {
public:
    Ref<AnimationClip> Clip;

    void WhenEnabled() override;
    void EachFrame() override;

private:
    Rig rig;
    RigPose pose;
    float time = 0;
};

}  // namespace Engine
