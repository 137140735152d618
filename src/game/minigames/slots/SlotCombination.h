#pragma once

#include <utility>
#include <vector>

#include "game/minigames/framework/Gamble.h"

namespace Code::Game::Gambles::SlotMachine {

class Slot;

/// A line of symbols, one for each reel.
class SlotCombination : public ICombination {
public:
    std::vector<Engine::Ref<Slot>> slots;

    SlotCombination() = default;
    explicit SlotCombination(std::vector<Engine::Ref<Slot>> line) : slots(std::move(line)) {}

    const std::vector<Engine::Ref<Slot>>& GetSlots() const { return slots; }
    /// For lines of one length: every symbol of `other` occurs in this one, however often. It is not symmetric.
    bool Equals(const ICombination& other) const;
};

}  // namespace Code::Game::Gambles::SlotMachine
