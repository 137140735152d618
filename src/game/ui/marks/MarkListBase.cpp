/*
 * Looks up mark types by name in a table searched from the front, so the first of two equal names
 * wins.
 */
#include "game/ui/marks/MarkListBase.h"

#include <algorithm>
#include <stdexcept>

namespace Game::GlobalComponent {

using namespace Engine;

// Returns -1 for an unknown type, which GetMarkByType turns into an exception.
int MarkListBase::GetIndexByType(const std::string& type) const {
    const auto found = std::ranges::find(m_Details, type, &MarkDetails::markType);
    return found == m_Details.end() ? -1 : static_cast<int>(found - m_Details.begin());
}

MarkDetails MarkListBase::GetMarkByType(const std::string& type) const {
    const int index = GetIndexByType(type);
    if (index < 0) throw std::invalid_argument("Unknown mark type: " + type);
    return Item(index);
}

}  // namespace Game::GlobalComponent
