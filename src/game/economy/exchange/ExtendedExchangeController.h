#pragma once

#include <functional>
#include <utility>

#include "engine/Forward.h"
#include "game/economy/exchange/ExchangeViewController.h"

namespace Game::Exchange {

/// An exchange that opens set to cover a price, with a button that goes on to the purchase.
class ExtendedExchangeController : public ExchangeViewController {
public:
    using ExtendedExchangeEvent = std::function<void()>;

    Engine::Ref<Engine::Gui::Button> m_ExtendedButton;

    void SetTargetCost(int targetCost);
    void SetOnExchangeEvent(ExtendedExchangeEvent callback) { onExchangeEvent = std::move(callback); }
    void DoOnExchangeEvent();
    void SetSliderToTargetCost();
    void OnSliderValueChanged(float value) override;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ShowExtendedButton(bool shown);

    int m_targetCost = 0;
    bool m_showExtendedButton = false;
    int m_targetSliderValue = 0;
    ExtendedExchangeEvent onExchangeEvent;
};

}  // namespace Game::Exchange
