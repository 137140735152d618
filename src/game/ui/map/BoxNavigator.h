#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/ui/kit/BaseBox.h"
#include "game/ui/map/NavigatorItemUI.h"

namespace Kr::Scripts {

class NavigatorConfig;

/// The list that shows the map's legend.
class BoxNavigator : public OmbrixEngine::UI::BaseBox<NavigatorItemUI, std::shared_ptr<NavigatorElement>> {
public:
    Engine::Ref<Kr::Scripts::NavigatorConfig> NavigatorConfig;

    void WhenStarted() override;
};

}  // namespace Kr::Scripts
