/*
 * At start, copies each legend entry of the config into its own shared element and hands the list
 * to the box as its data source.
 */
#include "game/ui/map/BoxNavigator.h"

#include "game/ui/map/NavigatorConfig.h"
#include "game/ui/map/NavigatorElement.h"

namespace Kr::Scripts {

using namespace Engine;

void BoxNavigator::WhenStarted() {
    std::vector<std::shared_ptr<NavigatorElement>> legend;
    for (const auto& element : NavigatorConfig->Elements) legend.push_back(std::make_shared<NavigatorElement>(element));
    SetDataSource(std::move(legend));
}

}  // namespace Kr::Scripts
