/*
 * Compares two lines by counting shared symbols, whatever their order.
 */
#include "game/minigames/slots/SlotCombination.h"

#include <algorithm>

#include "game/minigames/slots/Slot.h"

namespace Code::Game::Gambles::SlotMachine {

using namespace Engine;

bool SlotCombination::Equals(const ICombination& other) const {
    const auto* line = dynamic_cast<const SlotCombination*>(&other);
    if (!line) return false;

    const bool otherIsShorter = line->slots.size() < slots.size();
    const auto& wanted = otherIsShorter ? line->slots : slots;
    const auto& searched = otherIsShorter ? slots : line->slots;
    const auto isWanted = [&](const Ref<Slot>& slot) {
        return std::ranges::any_of(wanted, [&](const Ref<Slot>& symbol) { return symbol->id == slot->id; });
    };
    // If A, B, C is wanted, a searched A, A, B counts 3 and matches; if A, A, B is wanted, a
    // searched A, B, C counts 2 and does not.
    return std::ranges::count_if(searched, isWanted) == std::ssize(wanted);
}

}  // namespace Code::Game::Gambles::SlotMachine
