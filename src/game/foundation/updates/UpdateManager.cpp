/*
 * Calls DoUpdate once a frame on those units of the container that have UpdateMe set, walking the
 * live list, which must not change meanwhile.
 */
#include "game/foundation/updates/UpdateManager.h"

#include "engine/core/Time.h"
#include "game/foundation/updates/SimpleUnit.h"
#include "game/foundation/updates/UpdateContainer.h"

namespace update {

void UpdateManager::EachFrame() {
    for (const auto& unit : m_container->m_Details) {
        if (unit->UpdateMe) unit->DoUpdate(Engine::Time::Delta(), 1);
    }
}

}  // namespace update
