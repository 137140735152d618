#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace OmbrixEngine::UI {
class UIElement;
}  // namespace OmbrixEngine::UI

namespace Kr::Scripts {

/// Interrupts play with an ad now and then, and pays for it.
class ADSBreak : public Engine::Component {
public:
    Engine::Ref<OmbrixEngine::UI::UIElement> container;
    Engine::Ref<Engine::Gui::Label> reward;

    void ResetTime() { time = 0.0f; }
    void Show();
    void Close();
    Engine::Routine ShowInterAds();

    void WhenStarted() override;
    void EachFrame() override;

private:
    float time = 0.0f;  ///< Seconds since the last break.
    bool active = false;
};

}  // namespace Kr::Scripts
