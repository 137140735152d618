#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/controls/ControlsType.h"

namespace Game::GlobalComponent {

/// The touch controls of one control set.
class ControlPanel : public Engine::Component {
public:
    static constexpr int HookOrder = Engine::Order::Default - 1;  ///< Wakes before the HUD closes it.

    GlobalComponent::ControlsType ControlsType = GlobalComponent::ControlsType::None;

    virtual void OnOpen() {}
    virtual void OnClose() {}
    GlobalComponent::ControlsType GetPanelType() const { return ControlsType; }
    Engine::Ref<Engine::Animator> GetPanelAnimator();

protected:
    /// Shows the button after `delay` seconds, once the hero is seated.
    void DefferedGetOutButtonActivate(Engine::Ref<Engine::SceneObject> button, float delay);
    void HideGetOutButton(Engine::Ref<Engine::SceneObject> button);

private:
    Engine::RoutineHandle showingGetOutButton;
    Engine::Ref<Engine::Animator> panelAnimator;
};

}  // namespace Game::GlobalComponent
