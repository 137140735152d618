#include "game/economy/exchange/ExchangeViewController.h"

#include "engine/core/Frame.h"
#include "engine/math/Math.h"
#include "engine/system/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/economy/exchange/ExchangeCurrency.h"
#include "game/foundation/library/StringUtils.h"
#include "game/player/progress/PlayerInfoManager.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;

namespace Game::Exchange {

void ExchangeViewController::WhenEnabled() {
    const auto counters = PlayerInfoManager::Instance();
    counters->AddOnValueChangedEvent(m_InCurrencyType, this, &ExchangeViewController::OnInBalanceChanged);
    counters->AddOnValueChangedEvent(m_OutCurrencyType, this, &ExchangeViewController::OnOutBalanceChanged);
    counters->AddOnValueChangedEvent(PlayerInfoType::VipLvL, this, &ExchangeViewController::Refresh);
    m_CurrentInCurrency = counters->GetInfoValue(m_InCurrencyType);
    m_CurrentOutCurrency = counters->GetInfoValue(m_OutCurrencyType);
    Reset();
}

void ExchangeViewController::WhenDisabled() {
    if (Frame::IsQuitting()) return;
    const auto counters = PlayerInfoManager::Instance();
    counters->RemoveOnValueChangedEvent(m_InCurrencyType, this, &ExchangeViewController::OnInBalanceChanged);
    counters->RemoveOnValueChangedEvent(m_OutCurrencyType, this, &ExchangeViewController::OnOutBalanceChanged);
    counters->RemoveOnValueChangedEvent(PlayerInfoType::VipLvL, this, &ExchangeViewController::Refresh);
}

void ExchangeViewController::Reset() {
    m_Processor->Reset();
    ResetVariables();
    Refresh();
}

void ExchangeViewController::ResetVariables() {
    m_InCurrency = m_OutCurrency = m_OutBonusCurrency = 0;
    m_ExchangeSlider->SetValue(0);
}

void ExchangeViewController::Increase() {
    m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() + static_cast<float>(m_StepCurrency));
}

void ExchangeViewController::Decrease() {
    m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() - static_cast<float>(m_StepCurrency));
}

bool ExchangeViewController::CanIncrease() const {
    return m_CurrentInCurrency >= m_InCurrency + m_StepCurrency;
}

bool ExchangeViewController::CanDecrease() const {
    return m_InCurrency >= m_StepCurrency;
}

void ExchangeViewController::OnSliderValueChanged(float value) {
    m_Processor->SetCurrency(m_StepCurrency * Math::TruncateToInt(value));
    if (m_Processor->GetCurrency() == m_InCurrency) return;
    m_InCurrency = m_Processor->GetCurrency();
    Refresh();
}

void ExchangeViewController::Exchange() {
    // Taking the gems lowers the slider, and with it both amounts.
    const int taken = m_InCurrency;
    const int paid = m_OutCurrency;
    const auto counters = PlayerInfoManager::Instance();
    counters->ChangeInfoValue(m_InCurrencyType, -taken);
    counters->ChangeInfoValue(m_OutCurrencyType, paid, true);
    if (m_InCurrencyType == PlayerInfoType::Gems) counters->AddExchangedGems(-taken);
    Reset();
}

void ExchangeViewController::OnInBalanceChanged(int balance) {
    m_CurrentInCurrency = balance;
    Refresh();
}

void ExchangeViewController::OnOutBalanceChanged(int balance) {
    m_CurrentOutCurrency = balance;
    Refresh();
}

void ExchangeViewController::Refresh() {
    CalculateCurrency();
    UpdateViews();
}

void ExchangeViewController::CalculateCurrency() {
    m_OutCurrency = m_Processor->GetExchangeCurrency();
    m_OutBonusCurrency = PlayerInfoManager::Instance()->GetVipAmount(m_OutCurrencyType, m_OutCurrency);
    m_RemainingInCurrency = m_CurrentInCurrency - m_InCurrency;
    m_RemainingOutCurrency = Math::TruncateToInt(static_cast<double>(m_CurrentOutCurrency) + m_OutCurrency);
}

void ExchangeViewController::UpdateViews() {
    UpdateLabels();
    const bool isVip = PlayerInfoManager::VipLevel() > 0;
    m_GetVipButton->SetActive(!isVip);
    m_VipObject->SetActive(isVip);
    m_RemainigBonusOutCurrencyLabel->Object().SetActive(isVip);
    m_GetGemButton->SetActive(m_CurrentInCurrency <= 0);
    m_RemainigBalanceRect->SetActive(m_OutCurrency > 0);
    UpdateControls();
}

void ExchangeViewController::UpdateLabels() {
    const auto amount = StringUtils::addDotMoney;
    m_BalanceInCurrencyLabel->Text = amount(m_CurrentInCurrency);
    m_BalanceOutCurrencyLabel->Text = amount(m_CurrentOutCurrency);
    m_InCurrencyLabel->Text = amount(m_InCurrency);
    m_OutCurrencyLabel->Text = amount(m_OutCurrency);
    m_ProfitLabel->Text = Text::Replace(Text::Replace(m_ProfitLabelFormat, "{g}", amount(m_RemainingInCurrency)), "{m}",
                                        amount(m_RemainingOutCurrency));
    m_RemainigBonusOutCurrencyLabel->Text = "+" + amount(m_OutBonusCurrency);
}

void ExchangeViewController::UpdateControls() {
    m_StepCurrency = m_Processor->GetStepCurrency();
    m_ExchangeSlider->SetRange(0, static_cast<float>(m_CurrentInCurrency / m_StepCurrency));
    m_ExchangeSlider->SetValue(static_cast<float>(m_InCurrency / m_StepCurrency));
    m_ExchangeSlider->Interactable = CanIncrease() || CanDecrease();
    m_PlusButton->Interactable = CanIncrease();
    m_MinusButton->Interactable = CanDecrease();
    m_ExchangeButton->Interactable = m_OutCurrency > 0;
}

}  // namespace Game::Exchange
