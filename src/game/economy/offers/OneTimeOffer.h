/*
 * Shares one offer panel through Instance, which is null until a component has woken.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Items {
class GameItem;
}

/// Offers a gem-priced item once, at a discount.
class OneTimeOffer : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> priceText;
    Engine::Ref<Engine::Gui::Label> discountText;
    Engine::Ref<Engine::Gui::Image> itemImage;
    // Whole percent, taken off the price in OfferItem and passed on to the shop.
    int discountPercentage = 0;
    Engine::Ref<Engine::SceneObject> panel;

    static Engine::Ref<OneTimeOffer> Instance() { return instance; }
    void OfferItem(Engine::Ref<Game::Items::GameItem> item);
    void Buy();
    void MissOut();
    void EnablePanel(bool value);

    void WhenAwake() override;

private:
    static inline Engine::Ref<OneTimeOffer> instance;

    // Null while nothing is on offer; Buy then only logs an error.
    Engine::Ref<Game::Items::GameItem> currentItem;
};
