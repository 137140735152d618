/*
 * Binds the images and labels of a buy button to setters, with ShowItem setting everything but the
 * colours from one item.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Game::Items {
class GameItem;
}

namespace Game::UI {

/// The face of a buy button: the goods, how many, and the price.
class BuyButtonView : public Engine::Component {
public:
    // May stay unset; SetIcon then does nothing.
    Engine::Ref<Engine::Gui::Image> m_Icon;
    Engine::Ref<Engine::Gui::Image> m_CurrencyIcon;
    // May stay unset on a button that shows no count.
    Engine::Ref<Engine::Gui::Label> m_StackLabel;
    // Must be set before ShowItem, SetPrice or SetPriceColor is called.
    Engine::Ref<Engine::Gui::Label> m_PriceLabel;

    void ShowItem(Engine::Ref<Items::GameItem> item);
    void SetIcon(Engine::Ref<Engine::Sprite> sprite);
    void SetPrice(const std::string& text);
    // ShowItem does not reset the tint, so a colour set here stays when another item is shown.
    void SetPriceColor(Engine::Color color);
    void SetCurrencyIcon(Engine::Ref<Engine::Sprite> sprite);
    void SetCurrencyColor(Engine::Color color);
    void SetStack(const std::string& text);
    void SetActiveStack(bool value);
};

}  // namespace Game::UI
