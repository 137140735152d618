/*
 * Keeps a list of units without duplicates, and empties it on being enabled and on being disabled.
 */
#include "game/foundation/updates/UpdateContainer.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "game/foundation/updates/SimpleUnit.h"

using namespace Engine;

void UpdateContainer::Add(Ref<SimpleUnit> unit) {
    // One entry per unit means that a single Remove takes it out completely.
    if (!Contains(m_Details, unit)) m_Details.push_back(unit);
}

void UpdateContainer::Remove(Ref<SimpleUnit> unit) {
    RemoveFirst(m_Details, unit);
}

void UpdateContainer::WhenEnabled() {
    m_Details.clear();
}

void UpdateContainer::WhenDisabled() {
    m_Details.clear();
    Log::Info("ddd");
}
