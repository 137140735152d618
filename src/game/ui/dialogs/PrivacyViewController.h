/*
 * Declares the consent panel, which hides itself on waking and decides on start whether to ask.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Asks once for consent to the privacy policy.
class PrivacyViewController : public Engine::Component {
public:
    std::string m_Link;
    Engine::Ref<Engine::Gui::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::AudioClip> m_AcceptSound;

    void ShowPanel(bool value);
    void OpenLink();
    void Confirm();
    void MuteMusic();
    void UnmuteMusic();

    void WhenAwake() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    // A routine, so that it can wait for the sound before it deactivates the object as its last
    // step.
    Engine::Routine Accept();
};
