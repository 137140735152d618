/*
 * Looks up a job's offer by its type with a linear search.
 */
#include "game/quests/taxi/QuestLoopContainer.h"

#include "engine/core/Containers.h"

namespace Kr::Scripts {

using namespace Engine;

// The first match wins if a type is listed twice. The list must hold no null entry, since each one
// is dereferenced.
std::shared_ptr<QuestInfo> QuestLoopContainer::Find(QuestType type) const {
    const auto found = std::ranges::find_if(quests, [type](const auto& info) { return info->questType == type; });
    return found == quests.end() ? nullptr : *found;
}

}  // namespace Kr::Scripts
