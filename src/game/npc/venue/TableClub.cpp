/*
 * Keeps a shared list of the enabled tables, and counts a table as filled when at least one of its
 * chairs has a guest.
 */
#include "game/npc/venue/TableClub.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "game/npc/venue/ChairObject.h"

namespace Kr::Scripts {

using namespace Engine;

void TableClub::WhenEnabled() {
    tables.push_back(this);
}

void TableClub::WhenDisabled() {
    RemoveFirst(tables, Ref(this));
}

bool TableClub::IsFilled() const {
    return std::ranges::any_of(ChairObjects, [](const auto& chair) { return chair && !chair->SpawnedHuman().empty(); });
}

}  // namespace Kr::Scripts
