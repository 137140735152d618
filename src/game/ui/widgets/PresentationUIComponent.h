#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::UI {

class PresentationConfig;

/// Fades and slides its widget in when it is enabled.
class PresentationUIComponent : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::CanvasGroup> m_AnimationTarget;
    Engine::Ref<PresentationConfig> m_Config;
    float m_Delay = 0.0f;  ///< Seconds.

    void SetActivationDelay(float value) { m_Delay = value; }
    void SetAnimationProgress(float value);

    void WhenEnabled() override;
    void EachFrame() override;

private:
    float m_AnimationProgress = 0.0f;
};

}  // namespace Game::UI
