#include "game/economy/exchange/ExtendedExchangeController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/economy/exchange/ExchangeCurrency.h"

using namespace Engine;

namespace Game::Exchange {

void ExtendedExchangeController::WhenEnabled() {
    ExchangeViewController::WhenEnabled();
    SetSliderToTargetCost();
    ShowExtendedButton(onExchangeEvent != nullptr);
}

void ExtendedExchangeController::WhenDisabled() {
    ExchangeViewController::WhenDisabled();
    m_targetCost = 0;
    onExchangeEvent = nullptr;
    ShowExtendedButton(false);
}

void ExtendedExchangeController::SetTargetCost(int targetCost) {
    if (targetCost > 0) m_targetCost = targetCost;
}

void ExtendedExchangeController::DoOnExchangeEvent() {
    // A copy, as the purchase may close this screen and so drop the callback.
    if (const auto callback = onExchangeEvent) callback();
}

void ExtendedExchangeController::SetSliderToTargetCost() {
    const int steps = m_Processor->GetCurrencyForSpecificOutCurrencyNumber(m_targetCost);
    if (static_cast<float>(steps) > m_ExchangeSlider->Max()) {
        onExchangeEvent = nullptr;
        ShowExtendedButton(false);
        return;
    }
    m_targetSliderValue = steps;
    m_ExchangeSlider->SetValue(static_cast<float>(steps));
}

void ExtendedExchangeController::OnSliderValueChanged(float value) {
    ExchangeViewController::OnSliderValueChanged(value);
    if (m_showExtendedButton && std::abs(value - static_cast<float>(m_targetSliderValue)) > 1)
        ShowExtendedButton(false);
}

void ExtendedExchangeController::ShowExtendedButton(bool shown) {
    m_showExtendedButton = shown;
    if (m_ExtendedButton) m_ExtendedButton->Object().SetActive(shown);
}

}  // namespace Game::Exchange
