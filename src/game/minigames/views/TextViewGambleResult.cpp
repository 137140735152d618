/*
 * Turns a settled play into one tinted line of text and one sound, chosen by whether it was won.
 */
#include "game/minigames/views/TextViewGambleResult.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "game/minigames/framework/Currency.h"

namespace Code::Game::Gambles::UI {

void TextViewGambleResult::ShowResult(GambleState gambleState) {
    // An unsettled state leaves the text, tint and clip of the last result in place.
    if (!IsSettled(gambleState)) return;
    const bool won = gambleState == GambleState::Win;
    text->Text = won ? "You win " + std::to_string(Currency::Prize) + " money!" : loseText;
    text->Tint = won ? winColor : loseColor;
    audioSource->Clip = won ? winAudioClip : loseAudioClip;
    audioSource->Play();
}

}  // namespace Code::Game::Gambles::UI
