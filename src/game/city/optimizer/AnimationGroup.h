/*
 * Declares a follower that finds its source by key and refers to itself there by a bone index.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/city/optimizer/AnimationGroupKey.h"

namespace Culvane {

/// Follows the pose of a shared animation.
class AnimationGroup : public Engine::Component {
public:
    AnimationGroupKey key;
    float targetFps = 60;

    void SetFps(float fps);

    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void WhenQuitting() override;

private:
    // Kept for its size, which tells the proxy how many bones to remove.
    std::vector<Engine::Ref<Engine::SceneObject>> addedTransform;
    // Index of the first bone in the proxy, or -1 while not registered.
    int indexStartBone = -1;
    bool quitting = false;
};

}  // namespace Culvane
