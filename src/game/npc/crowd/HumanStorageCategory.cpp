/*
 * Looks up templates by key in one of two tables, one for pedestrians and one for drivers, and
 * returns either the whole list or a random pick from it.
 */
#include "game/npc/crowd/HumanStorageCategory.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

using Templates = std::vector<Ref<SceneObject>>;

Templates Under(const std::string& key, const std::vector<HumanStorageCategory::HumanCategoryConfig>& table) {
    // Where two entries share a key, the first one wins. The caller gets a copy of its list, so
    // changing the result leaves the table as it was.
    const auto found = std::ranges::find(table, key, &HumanStorageCategory::HumanCategoryConfig::key);
    return found == table.end() ? Templates{} : found->humans;
}

Ref<SceneObject> AnyOf(const Templates& templates) {
    // An empty list gives null here, so Pick is not asked to choose from nothing.
    return templates.empty() ? nullptr : Random::Pick(templates);
}

}  // namespace

Templates HumanStorageCategory::GetAllHuman(const std::string& key) const {
    return Under(key, storage);
}

Ref<SceneObject> HumanStorageCategory::GetRandomHuman(const std::string& key) const {
    return AnyOf(GetAllHuman(key));
}

Templates HumanStorageCategory::GetAllDriverHuman(const std::string& key) const {
    return Under(key, driverStorage);
}

Ref<SceneObject> HumanStorageCategory::GetRandomDriverHuman(const std::string& key) const {
    return AnyOf(GetAllDriverHuman(key));
}

}  // namespace Kr::Scripts
