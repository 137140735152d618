#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Code::Game::Gambles {

/// The outcome of a move: landed symbols, or a hand of cards.
class ICombination {
public:
    virtual ~ICombination() = default;
};

using GambleCombinationDefined = Engine::Event<ICombination&>;

/// The playable part of a casino game. It produces outcomes and knows nothing of money.
class Gamble : public Engine::Component {
public:
    static inline GambleCombinationDefined OnGambleCombinationDefined;

    virtual void StartGambling() = 0;
    virtual void ContinueGambling() {}

protected:
    static void DefineCombination(ICombination& combination) { OnGambleCombinationDefined.Raise(combination); }
};

}  // namespace Code::Game::Gambles
