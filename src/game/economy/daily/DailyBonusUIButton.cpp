/*
 * Gives DailyBonusesManager small setters for the parts of one calendar button, and passes clicks
 * back to it. The button does not work out its own look: the manager decides what is claimed,
 * current or selected.
 */
#include "game/economy/daily/DailyBonusUIButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/screen/BlackWhiteAmimation.h"
#include "game/economy/daily/DailyBonusesManager.h"

void DailyBonusUIButton::OnClick() {
    m_Manager->SelectBonusUIButton(this);
}

void DailyBonusUIButton::SetIcon(Engine::Ref<Engine::Sprite> sprite) {
    m_Icon->Sprite = sprite;
}

void DailyBonusUIButton::TextReward(const std::string& text) {
    m_TextReward->Text = text;
}

void DailyBonusUIButton::SetIconBehavior(bool normal) {
    // The animation takes the opposite sense, so normal = true passes false.
    m_GrayAnimation->SetBlackWhite(!normal);
}

void DailyBonusUIButton::ActivateCheckMark(bool value) {
    // The check mark is optional, unlike the other parts.
    if (m_Checkmark) m_Checkmark->SetActive(value);
}

void DailyBonusUIButton::ActivateIcon(bool value) {
    m_Icon->Object().SetActive(value);
}

void DailyBonusUIButton::ActivateBorder(bool value) {
    m_Border->Object().SetActive(value);
}

void DailyBonusUIButton::ActivateHolder(bool value) {
    m_Holder->SetActive(value);
}

void DailyBonusUIButton::SetBgColor(Engine::Color color) {
    m_BackGround->Tint = color;
}
