#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "game/minigames/views/ViewGambleResult.h"

namespace Code::Game::Gambles::UI {

/// Announces a win or a loss with a line of text and a sound.
class TextViewGambleResult : public ViewGambleResult {
public:
    Engine::Ref<Engine::Gui::Label> text;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Color winColor;
    Engine::Ref<Engine::AudioClip> winAudioClip;
    Engine::Color loseColor;
    std::string loseText;
    Engine::Ref<Engine::AudioClip> loseAudioClip;

    void ShowResult(GambleState gambleState) override;
};

}  // namespace Code::Game::Gambles::UI
