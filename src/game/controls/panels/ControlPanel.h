#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/controls/ControlsType.h"

namespace Game::GlobalComponent {

/// The touch controls of one control set.
class ControlPanel : public Engine::Component {
public:
    GlobalComponent::ControlsType ControlsType = GlobalComponent::ControlsType::None;

    virtual void OnOpen() {}
    virtual void OnClose() {}
    GlobalComponent::ControlsType GetPanelType() const { return ControlsType; }
    Engine::Ref<Engine::Animator> GetPanelAnimator();

private:
    Engine::Ref<Engine::Animator> panelAnimator;
};

}  // namespace Game::GlobalComponent
