#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Exchange {
class ExchangeConfig;
}

namespace Game::Exchange::UI {

/// Spells out the exchange rate.
class ExchangeRateView : public Engine::Component {
public:
    Engine::Ref<Exchange::ExchangeConfig> m_Config;
    std::string m_GemIconId;
    std::string m_MoneyIconId;
    std::string m_Delimer;
    Engine::Ref<Engine::Gui::Label> m_Label;

    void WhenEnabled() override;
};

}  // namespace Game::Exchange::UI
