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

    /// The humanoid bones that a model has, in the order in which poses are copied.
    static std::vector<Engine::Ref<Engine::SceneObject>> BonesOf(Engine::Animator& animator);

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

    void WhenAwake() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void AfterFrame() override;

private:
    struct Follower {
        std::vector<Engine::Ref<Engine::SceneObject>> Bones;
        bool IsDriven = false;
        float Period = 0;  ///< Seconds between poses.
        float Timer = 0;
        bool HasPassedPeriod = false;

        void AdvanceTime(float seconds);
    };

    static Engine::Ref<AnimationGroupProxy> Find(const AnimationGroupKey& wanted);
    Follower* FollowerAt(int boneIndex);
    void CopyPoseTo(const Follower& follower) const;

    static inline std::vector<std::pair<AnimationGroupKey, Engine::Ref<AnimationGroupProxy>>> animationProxies;

    std::vector<Engine::Ref<Engine::SceneObject>> originBones;
    std::vector<Follower> followers;               ///< By slot. One without bones is vacant.
    std::vector<std::pair<int, float>> fpsChange;  ///< Bone index and rate; applied after the frame.
};

}  // namespace Culvane
