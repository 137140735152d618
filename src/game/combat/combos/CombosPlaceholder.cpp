/*
 * Reparents its object on start, unless no combo manager is found.
 */
#include "game/combat/combos/CombosPlaceholder.h"

#include "game/combat/combos/ComboManager.h"

void CombosPlaceholder::WhenStarted() {
    if (const auto manager = ComboManager::Instance()) Object().SetParent(manager->Object());
}
