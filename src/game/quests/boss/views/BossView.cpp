/*
 * Shows a boss's icon, name and health, and shakes the holder when the health shown is below full.
 * SetSliderValue restarts m_TimerShake, and EachFrame carries it from 0 to 1 while the two curves
 * give the offset.
 */
#include "game/quests/boss/views/BossView.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Game::Mission::UI {

using namespace Engine;

void BossView::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void BossView::SetLabel(const std::string& text) {
    m_Label->Text = text;
}

void BossView::SetSliderValue(float value) {
    m_Slider->SetValue(value);
    // Each value below 1 starts the shake afresh, even during an earlier one; filling the bar to 1
    // does not.
    if (value < 1) m_TimerShake = 0;
}

void BossView::WhenEnabled() {
    // Drops a shake that was cut off when the bar was hidden.
    m_TimerShake = 1;
}

void BossView::EachFrame() {
    // At rest the holder is put back to local zero each frame, so a layout offset has to sit on
    // its parent.
    if (m_TimerShake >= 1) return m_Holder->SetLocalPosition(Vec3::Zero);
    m_Holder->SetLocalPosition(Vec3{m_OffsetX.Evaluate(m_TimerShake), m_OffsetY.Evaluate(m_TimerShake), 0} *
                               m_ShakePower);
    m_TimerShake += Time::Delta() * m_ShakeSpeed;
}

}  // namespace Game::Mission::UI
