/*
 * Plays one clip at a time over the animator's pose, fading from the pose shown when it starts.
 * Play hands out a fresh ClipState, AdvancePose moves the head and the fade and completes that
 * state, and Stop ends it early.
 */
#include "packages/clip_player/ClipPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace ClipPlaying {

using namespace Engine;

std::shared_ptr<ClipState> ClipPlayer::Play(Ref<AnimationClip> clip, float fadeSeconds) {
    Stop();
    head.Play(clip);
    fade.Begin(Output()->ShownPose(), fadeSeconds);
    state = std::make_shared<ClipState>();
    state->player = Identity();
    return state;
}

Routine ClipPlayer::PlayToEnd(Ref<AnimationClip> clip, float fadeSeconds) {
    const std::shared_ptr<ClipState> played = Play(clip, fadeSeconds);
    while (!played->IsDone) co_await NextFrame();
}

void ClipPlayer::Stop() {
    if (OwnsState()) state->IsDone = true;
    state.reset();
    head.Stop();
    fade.Cancel();
}

void ClipPlayer::Sample(Ref<AnimationClip> clip, float seconds) {
    Stop();
    if (!clip) return;
    // Stop left no state, so AdvancePose returns early and the head stays at this place.
    head.Play(clip, seconds / clip->Length);
    clip->Sample(Object(), seconds);
}

void ClipPlayer::WhenDisabled() {
    Stop();
}

void ClipPlayer::AdvancePose() {
    if (!OwnsState()) return;
    const float seconds = UnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Keeps the state alive while listeners run, as one may call Play or Stop. If an event
    // listener stops the clip, IsDone is already true below and OnEnd stays silent.
    const std::shared_ptr<ClipState> playing = state;
    std::vector<ClipEvent> events;
    head.Advance(seconds, events);
    fade.Advance(seconds);
    const bool ends = !head.IsPlaying() || head.NormalizedTime() > 1;

    for (const ClipEvent& event : events) Output()->Send(event);
    if (ends && !std::exchange(playing->IsDone, true)) playing->OnEnd.Raise();
}

void ClipPlayer::MixOverGraph(Rig& rig, RigPose& pose) {
    head.Mix(rig, pose);
    fade.Mix(rig, pose);
}

bool ClipPlayer::OwnsState() const {
    return state && state->player == Identity();
}

}  // namespace ClipPlaying
