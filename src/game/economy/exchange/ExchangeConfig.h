#pragma once

#include "engine/core/Asset.h"

namespace Game::Exchange {

/// One step of the exchange: `currencyCount` in, `rate` out.
class ExchangeConfig : public Engine::Asset {
public:
    int currencyCount = 1;
    int rate = 1;

    int CurrencyMultiplier() const { return currencyCount; }
    int ExchangeRate() const { return rate; }
};

}  // namespace Game::Exchange
