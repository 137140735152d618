/*
 * Gives panels an animator looked up on first use and a get-out button that shows after a delay.
 */
#include "game/controls/panels/ControlPanel.h"

#include "engine/animation/Animator.h"

namespace Game::GlobalComponent {

using namespace Engine;

Ref<Animator> ControlPanel::GetPanelAnimator() {
    if (!panelAnimator) panelAnimator = GetComponent<Animator>();
    return panelAnimator;
}

void ControlPanel::DefferedGetOutButtonActivate(Ref<SceneObject> button, float delay) {
    // One handle holds the pending show, so an earlier one must stop before it is replaced.
    showingGetOutButton.Stop();
    showingGetOutButton = CallLater(delay, [button] { button->SetActive(true); });
}

void ControlPanel::HideGetOutButton(Ref<SceneObject> button) {
    showingGetOutButton.Stop();
    button->SetActive(false);
}

}  // namespace Game::GlobalComponent
