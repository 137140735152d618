#pragma once

#include <vector>

#include "engine/core/Asset.h"

namespace Code::Game::Gambles::Pocker::Cards {

class Card;

/// The cards that poker deals from: ten at least.
class Deck : public Engine::Asset {
public:
    std::vector<Engine::Ref<Card>> cards;

    const std::vector<Engine::Ref<Card>>& GetCards() const { return cards; }
};

}  // namespace Code::Game::Gambles::Pocker::Cards
