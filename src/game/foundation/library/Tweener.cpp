/*
 * Runs timed moves and turns for any caller through one shared component. MoveTo and RotateTo
 * record the pose at the time of the call and queue a tween through Start. EachStep then advances
 * each tween, runs the callbacks of those that are done and removes them.
 */
#include "game/foundation/library/Tweener.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/camera/utils/CameraInstance.h"

namespace Game::Character::CharacterController {

using namespace Engine;

float Tweener::Tween::Advance() {
    // Engine:: is needed because the member Time hides the class of that name. Each call adds a
    // step, so Update must call this only once.
    Timeout += Engine::Time::Delta();
    // With Time 2 and Timeout 0.5 the share is 0.25. A time of zero or less counts as complete at
    // once.
    return Time > 0 ? Timeout / Time : 1;
}

void Tweener::TweenPos::Update() {
    Transform->SetPosition(Vec3::Lerp(StartPos, TargetPos, Advance()));
}

void Tweener::TweenRot::Update() {
    Transform->SetRotation(Quat::Slerp(StartRot, TargetRot, Advance()));
}

Ref<Tweener> Tweener::Instance() {
    // Runs only when no instance is known; a Tweener that has already woken has registered itself
    // in WhenAwake.
    if (!instance) instance = Utils::CameraInstance::CreateInstance<Tweener>("Tweener");
    return instance;
}

void Tweener::MoveTo(Ref<SceneObject> transform, Vec3 targetPos, float time, OnFinish callback) {
    const auto tween = std::make_shared<TweenPos>();
    tween->StartPos = transform->Position();
    tween->TargetPos = targetPos;
    Start(tween, transform, time, std::move(callback));
}

void Tweener::RotateTo(Ref<SceneObject> transform, Quat targetRot, float time, OnFinish callback) {
    const auto tween = std::make_shared<TweenRot>();
    tween->StartRot = transform->Rotation();
    tween->TargetRot = targetRot;
    Start(tween, transform, time, std::move(callback));
}

void Tweener::Start(std::shared_ptr<Tween> tween, Ref<SceneObject> transform, float time, OnFinish callback) {
    tween->Transform = transform;
    tween->Time = time;
    tween->callback = std::move(callback);
    // Tweens already running on the same object are not replaced; the one queued last writes last
    // in each step.
    tweens.push_back(std::move(tween));
}

void Tweener::WhenAwake() {
    instance = this;
}

void Tweener::EachStep() {
    // Over a copy, because a callback may start another tween.
    for (const auto& tween : std::vector(tweens)) {
        // A tween whose object is gone is dropped without its callback.
        if (tween->Transform) {
            tween->Update();
            if (tween->Timeout < tween->Time) continue;
            // Called after Update, so the callback finds the final pose already written. A tween
            // it starts joins tweens but first advances in the next step.
            if (tween->callback) Shielded(this, "a tween's callback", tween->callback);
        }
        finishedTweens.push_back(tween);
    }
    for (const auto& tween : finishedTweens) RemoveFirst(tweens, tween);
    finishedTweens.clear();
}

}  // namespace Game::Character::CharacterController
