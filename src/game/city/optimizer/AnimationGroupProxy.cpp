/*
 * Copies the pose of one animated skeleton onto the bones of many followers, each at its own rate.
 * Proxies are listed by key, and the static functions find one and pass the call on. A follower is
 * addressed by the index of its first bone, which FollowerAt turns back into a slot. EachFrame
 * copies the poses that are due, while changes of rate wait for AfterFrame.
 */
#include "game/city/optimizer/AnimationGroupProxy.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ui/widgets/Timer.h"

namespace Culvane {

using namespace Engine;

std::vector<Ref<SceneObject>> AnimationGroupProxy::BonesOf(Animator& animator) {
    std::vector<Ref<SceneObject>> bones;
    for (int kind = 0; kind < HumanBoneCount; ++kind) {
        // Missing bones are skipped, which shifts the later ones down. Source and follower
        // therefore pair up properly only if they lack the same bones.
        if (const auto bone = animator.Bone(static_cast<HumanBone>(kind))) bones.push_back(bone);
    }
    return bones;
}

Ref<AnimationGroupProxy> AnimationGroupProxy::Find(const AnimationGroupKey& wanted) {
    for (const auto& [proxyKey, proxy] : animationProxies) {
        if (proxyKey == wanted) return proxy;
    }
    return nullptr;
}

void AnimationGroupProxy::WhenAwake() {
    // Ready now, because followers may start before this does.
    originBones = BonesOf(*originAnimator);
    // Fixes the number of slots, and with it how many followers can register.
    followers.resize(maxCapitalObject);
    // The first proxy with a key keeps it; a later one is never listed, so no follower can reach
    // it.
    if (Find(key)) {
        Log::Error("The animation group '{}' already has a source", key.id);
        return;
    }
    animationProxies.emplace_back(key, this);
}

void AnimationGroupProxy::WhenDestroyed() {
    // Matches the proxy itself and not its key, so destroying a duplicate leaves the listed one in
    // place.
    std::erase_if(animationProxies, [this](const auto& entry) { return entry.second == this; });
}

void AnimationGroupProxy::EachFrame() {
    for (Follower& follower : followers) {
        follower.AdvanceTime(Time::Delta());
        if (follower.IsDriven && follower.Timer >= follower.Period) CopyPoseTo(follower);
    }
}

void AnimationGroupProxy::Follower::AdvanceTime(float seconds) {
    Timer += seconds;
    if (Timer <= Period) return;
    // The first frame past the period keeps the timer high so that EachFrame sees it as due, and
    // the next one resets it. With a period of 0.1 and frames of 0.04, the timer goes 0.04, 0.08,
    // 0.12 (copy), 0, 0.04.
    if (HasPassedPeriod) Timer = 0;
    HasPassedPeriod = !HasPassedPeriod;
}

void AnimationGroupProxy::CopyPoseTo(const Follower& follower) const {
    for (std::size_t index = 0; index < follower.Bones.size(); ++index) {
        // In range because AddTransform accepts only as many bones as the source has.
        const SceneObject& source = *originBones[index];
        follower.Bones[index]->SetLocalPose(source.LocalPosition(), source.LocalRotation());
        follower.Bones[index]->SetLocalScale(source.LocalScale());
    }
}

void AnimationGroupProxy::AfterFrame() {
    // The queue is emptied before it is walked, so each request is applied once. A rate of 0 gives
    // an infinite period, and the pose is then never copied.
    for (const auto& [index, fps] : std::exchange(fpsChange, {})) {
        if (Follower* follower = FollowerAt(index)) follower->Period = 1 / fps;
    }
}

AnimationGroupProxy::Follower* AnimationGroupProxy::FollowerAt(int boneIndex) {
    // With 20 bones, indexes 40 to 59 all give slot 2. The test for an empty skeleton avoids
    // dividing by zero.
    const int slot = originBones.empty() ? 0 : boneIndex / SizeOf(originBones);
    // The sign is tested on the index itself, since -1 / 20 rounds to slot 0.
    return boneIndex >= 0 && slot < SizeOf(followers) ? &followers[slot] : nullptr;
}

int AnimationGroupProxy::AddTransform(const std::vector<Ref<SceneObject>>& transforms) {
    // A slot with no bones counts as free.
    const auto vacant =
        std::ranges::find_if(followers, [](const Follower& follower) { return follower.Bones.empty(); });
    if (transforms.size() != originBones.size() || vacant == followers.end()) return -1;
    vacant->Bones = transforms;
    return static_cast<int>(vacant - followers.begin()) * SizeOf(originBones);
}

void AnimationGroupProxy::SetFPSIndex(int index, float fps) {
    fpsChange.emplace_back(index, fps);
}

void AnimationGroupProxy::EnableIndex(int index) {
    if (Follower* follower = FollowerAt(index)) follower->IsDriven = true;
}

void AnimationGroupProxy::DisableIndex(int index) {
    if (Follower* follower = FollowerAt(index)) follower->IsDriven = false;
}

void AnimationGroupProxy::RemoveAtIndex(int index, int length) {
    for (int bone = index; bone < index + length; ++bone) {
        // Each index in the range leads to the same slot, so clearing it repeatedly does no harm.
        // The empty bone list frees the slot for another follower.
        if (Follower* follower = FollowerAt(bone)) *follower = {};
    }
    // Otherwise a rate still waiting would be applied to the next follower that takes this slot.
    std::erase_if(fpsChange, [&](const auto& request) { return request.first == index; });
}

int AnimationGroupProxy::AddTransforms(const std::string& id, Ref<Avatar> avatar,
                                       const std::vector<Ref<SceneObject>>& transforms) {
    const auto proxy = Find({id, avatar});
    // Without a proxy for the key the answer is -1, the same as for a full or mismatched one.
    return proxy ? proxy->AddTransform(transforms) : -1;
}

void AnimationGroupProxy::SetFPS(const std::string& id, Ref<Avatar> avatar, int index, float fps) {
    // A missing proxy is ignored here and in the functions below, so followers may outlive their
    // source.
    if (const auto proxy = Find({id, avatar})) proxy->SetFPSIndex(index, fps);
}

void AnimationGroupProxy::EnableIndex(const std::string& id, Ref<Avatar> avatar, int index) {
    if (const auto proxy = Find({id, avatar})) proxy->EnableIndex(index);
}

void AnimationGroupProxy::DisableIndex(const std::string& id, Ref<Avatar> avatar, int index) {
    if (const auto proxy = Find({id, avatar})) proxy->DisableIndex(index);
}

void AnimationGroupProxy::RemoveTransform(const std::string& id, Ref<Avatar> avatar, int index, int length) {
    if (const auto proxy = Find({id, avatar})) proxy->RemoveAtIndex(index, length);
}

}  // namespace Culvane
