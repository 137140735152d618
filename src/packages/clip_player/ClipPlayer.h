#pragma once

#include <memory>

#include "engine/animation/Playhead.h"
#include "engine/animation/PoseSource.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace ClipPlaying {

/// One playing of a clip.
struct ClipState {
    /// Raised once, at the end of the first pass; not when the clip is stopped or replaced before.
    Engine::Event<> OnEnd;
    bool IsDone = false;  ///< It has ended, or was stopped or replaced.

private:
    friend class ClipPlayer;

    Engine::RefId player;  ///< A copy of a playing character must leave the original's state alone.
};

/// Plays single clips over whatever the animator on its object shows. A clip that does not loop holds its last pose.
///
///     co_await player->PlayToEnd(wave, ClipPlayer::DefaultFade);
///     player->Play(bow)->OnEnd.Add(this, &Greeter::PickNext);
class ClipPlayer : public Engine::PoseSource {
public:
    static constexpr float DefaultFade = 0.25f;  ///< Seconds.

    bool UnscaledTime = false;

    /// Plays from the start. Every call gives a new state, so end callbacks never pile up.
    std::shared_ptr<ClipState> Play(Engine::Ref<Engine::AnimationClip> clip, float fadeSeconds = 0);
    /// Plays, and waits until the state is done.
    Engine::Routine PlayToEnd(Engine::Ref<Engine::AnimationClip> clip, float fadeSeconds = 0);
    void Stop();
    /// Shows `clip` as at `seconds` now, and holds that pose.
    void Sample(Engine::Ref<Engine::AnimationClip> clip, float seconds);

    void WhenDisabled() override;
    void AdvancePose() override;
    void MixOverGraph(Engine::Rig& rig, Engine::RigPose& pose) override;
    int Level() const override { return 4; }

private:
    bool OwnsState() const;

    Engine::Playhead head;
    Engine::PoseFade fade;
    std::shared_ptr<ClipState> state;
};

}  // namespace ClipPlaying
