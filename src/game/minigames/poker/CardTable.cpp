/*
 * Hands out the table that woke last, and throws rather than return an empty reference before
 * then.
 */
#include "game/minigames/poker/CardTable.h"

#include <stdexcept>

namespace Code::Game::Gambles::Pocker {

using namespace Engine;

Ref<CardTable> CardTable::GetInstance() {
    if (!instance) throw std::logic_error("CardTable is not initialized");
    return instance;
}

}  // namespace Code::Game::Gambles::Pocker
