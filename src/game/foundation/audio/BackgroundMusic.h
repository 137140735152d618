/*
 * Declares a music player whose enabled instances share one stack, so that a later one can cover
 * an earlier one and uncover it again.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Plays the background music; of several players, the one enabled last is heard.
class BackgroundMusic : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::AudioClip>> Clips;
    Engine::Ref<Engine::AudioClip> TimeQuestClip;
    float MusicVolumeFactor = 0.5f;

    static Engine::Ref<BackgroundMusic> instance();

    Engine::Ref<Engine::AudioSource> GetAudioSource();
    void PlayTimeQuestClip();
    void StopTimeQuestClip();

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachStep() override;
    void WhenDisabled() override;

private:
    // Enabled players in the order of enabling; when empty, instance() returns null.
    static inline std::vector<Engine::Ref<BackgroundMusic>> instances;
    // Looked up at the first GetAudioSource call.
    Engine::Ref<Engine::AudioSource> _thisAudio;
    bool playClips = false;
};
