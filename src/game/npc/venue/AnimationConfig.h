#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Kr::Scripts {

class RandomAnimation;

/// One choice of ambient animation.
struct AnimationConfig {
    Engine::Ref<Engine::AnimationClip> clip;
    /// Played in order, instead of clip, unless empty.
    std::vector<Engine::Ref<Engine::AnimationClip>> clipSequence;
    float SampleClip = 0.0f;  ///< Seconds into the clip, for PoseThis.
    int weight = 1;

    Engine::Ref<RandomAnimation> RootAnimation() const { return rootAnimation; }
    void SetRootAnimation(Engine::Ref<RandomAnimation> value) { rootAnimation = value; }
    /// Poses the character without moving it.
    void PoseThis() const;

    Engine::Ref<RandomAnimation> rootAnimation;
};

}  // namespace Kr::Scripts
