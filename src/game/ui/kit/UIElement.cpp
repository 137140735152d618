/*
 * Shows and closes a panel by switching its scene object, with an optional tween in between, and
 * reports the panel's state to UIManager. An animated close only starts the tween backward; the
 * object goes inactive when BackArrived reaches Deactivate, a tie made in OnAfterDeserialize. The
 * show and hide events follow the object being enabled and disabled, so an animated close raises
 * the hide events at its end.
 */
#include "game/ui/kit/UIElement.h"

#include "game/ui/state/UIManager.h"
#include "packages/tween/TweenPlayer.h"

namespace OmbrixEngine::UI {

using namespace Engine;
using Kr::Scripts::UIManager;
using Kr::Scripts::UIState;

void UIElement::Show(bool imediately) {
    Object().SetActive(true);
    // An animated Show on a panel that is already active does not replay the tween.
    if (localTweenShow && (imediately || !_isActive)) {
        localTweenShow->PlayForward();
        if (imediately) localTweenShow->SetNormalizedTime(1);
        localTweenShow->Sample();
    }
    _isActive = true;
    if (state != UIState::None) UIManager::AddState(state);
}

void UIElement::Close(bool imediately) {
    if (localTweenShow && imediately) {
        localTweenShow->Stop();
        localTweenShow->SetNormalizedTime(0);
        // Raised by hand because the stopped tween will not arrive by itself; listeners hear of
        // this close as well.
        localTweenShow->BackArrived.Raise();
    }
    if (localTweenShow && !imediately && _isActive) {
        localTweenShow->PlayBackward();
    } else {
        Deactivate();
    }
    // The state goes as soon as the close starts, not after the tween. WhenDisabled announces it
    // again, so one close can call RemoveState twice.
    AnnounceClose();
    _isActive = false;
}

void UIElement::OnAfterDeserialize() {
    if (localTweenShow) localTweenShow->BackArrived.Add(this, &UIElement::Deactivate);
    UIManager::AddElement(this);
}

void UIElement::OnBack() {
    if (RegisterOnBack) Close();
}

void UIElement::WhenEnabled() {
    onShowEvent.Raise();
    _onShowBoundEvent.Raise();
}

void UIElement::WhenDisabled() {
    onHideEvent.Raise();
    _onHideBoundEvent.Raise();
    AnnounceClose();
}

void UIElement::WhenDestroyed() {
    UIManager::RemoveElement(this);
}

void UIElement::Deactivate() {
    Object().SetActive(false);
}

void UIElement::AnnounceClose() const {
    if (state != UIState::None) UIManager::RemoveState(state);
}

}  // namespace OmbrixEngine::UI
