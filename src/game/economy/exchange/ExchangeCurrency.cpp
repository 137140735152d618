#include "game/economy/exchange/ExchangeCurrency.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "game/economy/exchange/ExchangeConfig.h"

using namespace Engine;

namespace Game::Exchange {

int ExchangeCurrency::GetCurrency() const {
    return m_InnerCurrency * GetStepCurrency();
}

int ExchangeCurrency::GetStepCurrency() const {
    return m_Config->CurrencyMultiplier();
}

void ExchangeCurrency::SetCurrency(int value) {
    m_InnerCurrency = std::max(value, 0) / GetStepCurrency();
    ProcessExchange();
}

void ExchangeCurrency::ProcessExchange() {
    m_OutCurrency = Math::TruncateToInt(static_cast<double>(m_InnerCurrency) * m_Config->ExchangeRate());
}

void ExchangeCurrency::Reset() {
    SetCurrency(0);
}

int ExchangeCurrency::GetCurrencyForSpecificOutCurrencyNumber(int outCurrencyNumber) const {
    return outCurrencyNumber <= 0 ? 0 : (outCurrencyNumber - 1) / m_Config->ExchangeRate() + 1;
}

}  // namespace Game::Exchange
