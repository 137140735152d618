#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Enemy {

class BaseNPC;

/// A character's voice.
class TalkingObject : public Engine::Component {
public:
    enum class PhraseType { Greeting, Alarm, RunOut, Attack };

    /// The lines for one occasion.
    struct Phrase {
        PhraseType Type = PhraseType::Greeting;
        std::vector<Engine::Ref<Engine::AudioClip>> Clips;
        float ChanceToProc = 0.0f;  ///< 0 to 1.
    };

    /// Lengthens the pause after a line that was spoken.
    static constexpr float SuccessfulPhraseCooldownCounter = 2.0f;

    std::vector<Phrase> Phrases;

    void TalkPhraseOfType(PhraseType type);
    bool IsGreetingAvaible();

    void WhenAwake() override;

private:
    float nextAvaibleTalkTime = 0.0f;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<BaseNPC> parentNPC;
};

}  // namespace Game::Enemy
