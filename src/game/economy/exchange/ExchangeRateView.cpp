#include "game/economy/exchange/ExchangeRateView.h"

#include "engine/system/Text.h"
#include "engine/ui/Label.h"
#include "game/economy/exchange/ExchangeConfig.h"
#include "game/foundation/library/StringUtils.h"

using namespace Engine;

namespace Game::Exchange::UI {

void ExchangeRateView::WhenEnabled() {
    m_Label->Text = Text::Join({m_GemIconId, StringUtils::addDotMoney(m_Config->CurrencyMultiplier()), "=",
                                m_MoneyIconId, StringUtils::addDotMoney(m_Config->ExchangeRate())},
                               m_Delimer);
}

}  // namespace Game::Exchange::UI
