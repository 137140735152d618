#pragma once

#include "engine/core/Asset.h"

namespace Game::Exchange {

class ExchangeConfig;

/// Works out an exchange in whole steps.
class ExchangeCurrency : public Engine::Asset {
public:
    Engine::Ref<ExchangeConfig> m_Config;

    int GetCurrency() const;
    int GetExchangeCurrency() const { return m_OutCurrency; }
    int GetStepCurrency() const;
    void SetCurrency(int value);
    void ProcessExchange();
    void Reset();
    /// The steps that yield at least this much.
    int GetCurrencyForSpecificOutCurrencyNumber(int outCurrencyNumber) const;

private:
    int m_InnerCurrency = 0;  ///< Steps.
    int m_OutCurrency = 0;
};

}  // namespace Game::Exchange
