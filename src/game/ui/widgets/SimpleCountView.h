#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Curve.h"

class CountScriptable;

namespace Game::UI {

/// A badge that slides in while its counter has something to show.
class SimpleCountView : public Engine::Component {
public:
    Engine::Ref<CountScriptable> m_Counter;
    Engine::Ref<Engine::Gui::Label> m_CountLabel;
    Engine::Ref<Engine::Gui::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::SceneObject> m_ViewHolder;
    Engine::Curve m_AlphaCurve;
    float m_AnimationSpeed = 1.0f;

    void SetAnimationProgress(float value);
    void UpdateState();

    void WhenEnabled() override;
    void EachFrame() override;

private:
    float m_AnimaitonProgress = 0.0f;
    float lastUpdate = 0.0f;  ///< Real time.
    bool visible = false;
};

}  // namespace Game::UI
