#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/ui/minimap/MarkForMiniMap.h"

class CheckInternet;
class GameItemProperty;
class InteractivePanelContainer;

namespace Game::MiniMap {

/// A property's icon, which opens its panel when tapped.
class MarkForProperty : public MarkForMiniMap {
public:
    Engine::Ref<::GameItemProperty> GameItemProperty;
    Engine::Ref<Engine::SceneObject> PropertyPanel;
    Engine::Ref<Engine::SceneObject> InteracitvePanel;
    Engine::Ref<Engine::Animator> PropertyPanelAnimator;
    Engine::Ref<::CheckInternet> CheckInternet;
    Engine::Ref<InteractivePanelContainer> Container;

    void DrawIcon() override;
    void MarckOnClick() override;

    /// True when the device is offline, in which case the notice is shown.
    bool ConnectInternet();

    void WhenStarted() override;
};

}  // namespace Game::MiniMap
