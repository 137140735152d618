/*
 * Finds the scene's system, searching again only while the cached reference is empty, and
 * remembers the hidden kinds.
 */
#include "packages/markers/MarkerSystem.h"

#include "engine/core/Containers.h"

namespace Markers {

using namespace Engine;

Ref<MarkerSystem> MarkerSystem::Instance() {
    static Ref<MarkerSystem> instance;
    if (!instance) instance = FindInScenes<MarkerSystem>(Inactive::Include);
    return instance;
}

void MarkerSystem::SetIndicatorsHidden(Ref<MarkerSettings> kind, bool hidden) {
    // Erased in either case, so a kind hidden twice has one entry and one call shows it again.
    std::erase(hiddenKinds, kind);
    if (hidden) hiddenKinds.push_back(kind);
}

bool MarkerSystem::AreIndicatorsHidden(Ref<MarkerSettings> kind) const {
    return Contains(hiddenKinds, kind);
}

}  // namespace Markers
