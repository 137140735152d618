#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Poses its object at one moment of a clip.
class SimplePreviewAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::AnimationClip> clip;
    float time = 0.0f;  ///< Seconds.

    void Preview();
};

}  // namespace Kr::Scripts
