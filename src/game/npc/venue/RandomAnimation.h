#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/npc/venue/AnimationConfig.h"

namespace ClipPlaying {
class ClipPlayer;
}  // namespace ClipPlaying

namespace Kr::Scripts {

/// Plays one of several ambient animations, chosen by weight.
class RandomAnimation : public Engine::Component {
public:
    std::vector<AnimationConfig> clips;

    void Play();
    void Stop();
    /// Null when there is nothing to choose.
    const AnimationConfig* GetRandomAnimation() const;

    void WhenEnabled() override { Play(); }
    void WhenDisabled() override { Stop(); }

private:
    /// Plays the clips from the index on, then picks again.
    void PlayFrom(const std::vector<Engine::Ref<Engine::AnimationClip>>& sequence, std::size_t index);

    Engine::Ref<ClipPlaying::ClipPlayer> player;
};

}  // namespace Kr::Scripts
