#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/city/optimizer/AnimationGroupKey.h"

namespace Culvane {

/// Plays one animator and copies its pose to many followers, each at its own rate.
class AnimationGroupProxy : public Engine::Component {
public:
    AnimationGroupKey key;
    int maxCapitalObject = 100;  ///< Followers at most.
    Engine::Ref<Engine::Animator> originAnimator;

    /// The new follower's first bone slot; -1 when it does not fit or no proxy has the key.
    static int AddTransforms(const std::string& id, Engine::Ref<Engine::Avatar> avatar,
                             const std::vector<Engine::Ref<Engine::SceneObject>>& transforms);
    static void SetFPS(const std::string& id, Engine::Ref<Engine::Avatar> avatar, int index, float fps);
    static void EnableIndex(const std::string& id, Engine::Ref<Engine::Avatar> avatar, int index);
    static void DisableIndex(const std::string& id, Engine::Ref<Engine::Avatar> avatar, int index);
    static void RemoveTransform(const std::string& id, Engine::Ref<Engine::Avatar> avatar, int index, int length);

    int AddTransform(const std::vector<Engine::Ref<Engine::SceneObject>>& transforms);
    void SetFPSIndex(int index, float fps);
    void EnableIndex(int index);
    void DisableIndex(int index);
    void RemoveAtIndex(int index, int length);

private:
    static inline std::vector<std::pair<AnimationGroupKey, Engine::Ref<AnimationGroupProxy>>> animationProxies;

    std::vector<Engine::Ref<Engine::SceneObject>> transformWorldBoneArray;
    std::vector<Engine::Vec3> originPositions;
    std::vector<Engine::Vec3> originScale;
    std::vector<Engine::Quat> originRotation;
    std::vector<int> disableIndexArray;   ///< 1 while the follower is driven.
    std::vector<Engine::Vec2> delaytime;  ///< Period in seconds, and phase.
    std::vector<float> currentTime;
    std::vector<std::pair<int, float>> fpsChange;
    int lengthTransform = 0;
    int lengthOriginalBone = 0;
};

}  // namespace Culvane
