#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/player/progress/PlayerInfoType.h"

namespace Game::Exchange {

class ExchangeCurrency;

/// The screen that turns gems into money. Content binds the slider to OnSliderValueChanged.
class ExchangeViewController : public Engine::Component {
public:
    Character::PlayerInfoType m_InCurrencyType{};
    Character::PlayerInfoType m_OutCurrencyType{};
    Engine::Ref<ExchangeCurrency> m_Processor;
    Engine::Ref<Engine::Gui::Label> m_BalanceInCurrencyLabel;
    Engine::Ref<Engine::Gui::Label> m_BalanceOutCurrencyLabel;
    Engine::Ref<Engine::Gui::Label> m_InCurrencyLabel;
    Engine::Ref<Engine::Gui::Label> m_OutCurrencyLabel;
    Engine::Ref<Engine::SceneObject> m_RemainigBalanceRect;
    std::string m_ProfitLabelFormat = "{gem}  {g} {down}  {money}  {m} {up}";
    Engine::Ref<Engine::Gui::Label> m_ProfitLabel;
    Engine::Ref<Engine::Gui::Label> m_RemainigBonusOutCurrencyLabel;
    Engine::Ref<Engine::Gui::Slider> m_ExchangeSlider;
    Engine::Ref<Engine::Gui::Button> m_ExchangeButton;
    Engine::Ref<Engine::Gui::Button> m_PlusButton;
    Engine::Ref<Engine::Gui::Button> m_MinusButton;
    Engine::Ref<Engine::SceneObject> m_VipObject;
    Engine::Ref<Engine::SceneObject> m_GetVipButton;
    Engine::Ref<Engine::SceneObject> m_GetGemButton;

    void Reset();
    void Increase();
    void Decrease();
    bool CanIncrease() const;
    bool CanDecrease() const;
    virtual void OnSliderValueChanged(float value);
    void Exchange();

    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    int m_CurrentInCurrency = 0;
    int m_CurrentOutCurrency = 0;
    int m_InCurrency = 0;
    int m_OutCurrency = 0;
    int m_OutBonusCurrency = 0;
    int m_RemainingInCurrency = 0;
    int m_RemainingOutCurrency = 0;
    int m_StepCurrency = 1;

private:
    void OnInBalanceChanged(int balance);
    void OnOutBalanceChanged(int balance);
    void Refresh();
    void ResetVariables();
    void CalculateCurrency();
    void UpdateViews();
    void UpdateLabels();
    void UpdateControls();
};

}  // namespace Game::Exchange
