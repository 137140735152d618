/*
 * Shares out a number of bodies among the entries by whole-number arithmetic, without rounding.
 */
#include "packages/traffic/VehiclePool.h"

namespace Waypoints {

std::vector<Engine::Ref<Engine::SceneObject>> VehiclePool::Apportion(int count) const {
    std::vector<Engine::Ref<Engine::SceneObject>> templates;
    if (Entries.empty()) return templates;
    std::int64_t total = 0;
    for (const Entry& entry : Entries) total += entry.percent;

    size_t current = 0;
    std::int64_t covered = Entries.front().percent;
    // With percents 60 and 40 and a count of 5, bodies 1 to 3 satisfy 100 * body <= 60 * 5 and
    // take the first entry; body 4 moves on to the second.
    for (int body = 1; body <= count; ++body) {
        while (total * body > covered * count && current + 1 < Entries.size()) covered += Entries[++current].percent;
        templates.push_back(Entries[current].Prefab);
    }
    return templates;
}

}  // namespace Waypoints
