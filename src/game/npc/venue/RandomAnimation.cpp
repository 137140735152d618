/*
 * Plays ambient clips without end: Play draws a config by weight, PlayFrom goes through its clips
 * one by one, and the end of the last clip leads back to Play.
 */
#include "game/npc/venue/RandomAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/math/Random.h"
#include "game/npc/venue/AnimationConfig.h"
#include "packages/clip_player/ClipPlayer.h"

namespace Kr::Scripts {

using namespace Engine;
using ClipPlaying::ClipPlayer;

void RandomAnimation::Play() {
    const AnimationConfig* choice = GetRandomAnimation();
    if (choice) PlayFrom(choice->clipSequence.empty() ? std::vector{choice->clip} : choice->clipSequence, 0);
}

void RandomAnimation::PlayFrom(const std::vector<Ref<AnimationClip>>& sequence, std::size_t index) {
    if (index == sequence.size()) {
        Play();
        return;
    }
    if (!player) player = Object().GetOrAddComponent<ClipPlayer>();
    // The sequence is copied into the handler, because the caller's vector may be a temporary that
    // is gone when the clip ends.
    player->Play(sequence[index])->OnEnd.Add(this, [this, sequence, index] { PlayFrom(sequence, index + 1); });
}

void RandomAnimation::Stop() {
    if (player) player->Stop();
}

const AnimationConfig* RandomAnimation::GetRandomAnimation() const {
    if (clips.empty()) return nullptr;
    int total = 0;
    for (const AnimationConfig& config : clips) total += config.weight;
    // With weights 1 and 3 the total is 4: a draw of 0 picks the first config, and 1 to 3 pick the
    // second.
    int draw = Random::Range(0, total);
    for (const AnimationConfig& config : clips) {
        draw -= config.weight;
        if (draw < 0) return &config;
    }
    // Reached when no weight uses up the draw, as when all weights are zero.
    return &clips.back();
}

}  // namespace Kr::Scripts
