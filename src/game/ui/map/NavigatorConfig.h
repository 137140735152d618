/*
 * Holds the legend entries as a shared config; BoxNavigator copies them in the order of this list.
 */
#pragma once

#include <vector>

#include "game/foundation/singletons/GlobalConfig.h"
#include "game/ui/map/NavigatorElement.h"

namespace Kr::Scripts {

/// The map's legend.
class NavigatorConfig : public OmbrixEngine::Core::GlobalConfig<NavigatorConfig> {
public:
    std::vector<NavigatorElement> Elements;
};

}  // namespace Kr::Scripts
