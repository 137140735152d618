#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Code::Game::Gambles::Pocker::Cards {
class Card;
}

namespace Code::Game::Gambles::Pocker {

/// The five cards on the screen. Each also has an InteractableCard and an image.
class CardTable : public Engine::Component {
public:
    std::vector<Engine::Ref<Cards::Card>> cards;

    /// Throws before one has woken.
    static Engine::Ref<CardTable> GetInstance();
    const std::vector<Engine::Ref<Cards::Card>>& GetCards() const { return cards; }

    void WhenAwake() override { instance = this; }

private:
    static inline Engine::Ref<CardTable> instance;
};

}  // namespace Code::Game::Gambles::Pocker
