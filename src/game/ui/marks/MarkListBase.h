#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "game/ui/marks/MarkDetails.h"

namespace Game::GlobalComponent {

/// The table of target mark types.
class MarkListBase : public Engine::Asset {
public:
    std::vector<MarkDetails> m_Details;

    MarkDetails Item(int index) const { return m_Details.at(index); }
    int Count() const { return static_cast<int>(m_Details.size()); }
    int GetIndexByType(const std::string& type) const;
    /// Throws for a type that is not in the table.
    MarkDetails GetMarkByType(const std::string& type) const;
};

}  // namespace Game::GlobalComponent
