/*
 * Polls the counter at the interval it gives and eases the badge in or out on every frame.
 * UpdateState only sets the text and the goal; EachFrame moves the progress towards that goal, and
 * the curve's value drives both alpha and offset. All timing is unscaled.
 */
#include "game/ui/widgets/SimpleCountView.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/economy/achievements/CountScriptable.h"

namespace Game::UI {

using namespace Engine;

void SimpleCountView::SetAnimationProgress(float value) {
    constexpr float SlideDistance = 50;
    m_CanvasGroup->Alpha = value;
    // A value of 0.2 puts the holder at x 40, and 1 at its resting place.
    m_ViewHolder->SetLocalPosition({(1 - value) * SlideDistance, 0, 0});
}

void SimpleCountView::UpdateState() {
    visible = m_Counter->NeedShow();
    m_CountLabel->Text = m_Counter->GetValue();
}

void SimpleCountView::WhenEnabled() {
    m_AnimaitonProgress = 0;
    m_CanvasGroup->Alpha = 0;
    visible = false;
    // The delay counts from here, so the badge stays hidden until the first poll, one UpdateDelay
    // after enabling.
    lastUpdate = Time::UnscaledNow();
}

void SimpleCountView::EachFrame() {
    if (Time::UnscaledNow() > lastUpdate + m_Counter->UpdateDelay()) {
        lastUpdate = Time::UnscaledNow();
        UpdateState();
    }
    m_AnimaitonProgress =
        Math::MoveTowards(m_AnimaitonProgress, visible ? 1 : 0, m_AnimationSpeed * Time::UnscaledDelta());
    SetAnimationProgress(m_AlphaCurve.Evaluate(m_AnimaitonProgress));
}

}  // namespace Game::UI
