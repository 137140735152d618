/*
 * Enabling resets the progress; each frame then waits out the delay, advances the progress and
 * applies the curve's value as alpha and offset. Both the delay and the animation run on unscaled
 * time.
 */
#include "game/ui/widgets/PresentationUIComponent.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/widgets/PresentationConfig.h"

namespace Game::UI {

using namespace Engine;

// The offset shrinks as the value grows: with a slide of 40, a value of 0.25 leaves 30 and 1
// leaves none.
void PresentationUIComponent::SetAnimationProgress(float value) {
    m_AnimationTarget->Alpha = value;
    const Vec3 axis = m_Config->Axis() == PresentationConfig::MoveAxis::X ? Vec3::Right : Vec3::Up;
    m_AnimationTarget->Object().SetLocalPosition(axis * ((1 - value) * m_Config->DeltaPosition()));
}

void PresentationUIComponent::WhenEnabled() {
    if (!m_AnimationTarget) m_AnimationTarget = GetComponent<Gui::CanvasGroup>();
    m_AnimationTarget->Alpha = 0;
    m_AnimationProgress = 0;
    // Clears the delay too, so SetActivationDelay only counts when called after enabling.
    m_Delay = 0;
}

void PresentationUIComponent::EachFrame() {
    if (m_Delay > 0) {
        m_Delay -= Time::UnscaledDelta();
        m_AnimationTarget->Alpha = 0;
        return;
    }
    if (m_AnimationProgress <= 1) m_Config->IncreaseAnimationProgress(m_AnimationProgress, Time::UnscaledDelta());
    SetAnimationProgress(m_Config->EvaluateAnimation(m_AnimationProgress));
}

}  // namespace Game::UI
