/*
 * Finds the panel in the scenes on first use and caches it. ShowInfo empties the content
 * container, whatever it is passed.
 */
#include "game/economy/daily/BonusInfoPanelManager.h"

#include "game/foundation/library/ExtensionMethods.h"

using namespace Engine;

Ref<BonusInfoPanelManager> BonusInfoPanelManager::Instance() {
    if (!instance) instance = FindInScenes<BonusInfoPanelManager>();
    return instance;
}

void BonusInfoPanelManager::ShowInfo(const OrderedMap<std::string, Ref<Sprite>>& /*output*/, bool /*isAvailable*/) {
    ExtensionMethods::DestroyChildrens(ContentContainer);
}
