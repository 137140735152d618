/*
 * Covers and uncovers the screen and keeps PanelSetting::Transition true while the cover is up.
 * The flag rises before the cover opens, but falls in OnHidden, which runs when the cover reports
 * that it has hidden.
 */
#include "game/ui/state/TransitionManager.h"

#include "game/foundation/settings/PanelSetting.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/state/TransitionEvent.h"
#include "packages/events/Bus.h"

namespace Kr::Scripts {

using namespace Engine;

void TransitionManager::Show() {
    PanelSetting::Transition = true;
    if (transition) transition->Show();
}

void TransitionManager::Close() {
    if (transition) {
        transition->Close();
    } else {
        // With no cover there is no onHideEvent to wait for, so the flag is cleared at once.
        OnHidden();
    }
}

void TransitionManager::OnTransition(const TransitionEvent& event) {
    event.value ? Show() : Close();
}

void TransitionManager::OnHidden() {
    PanelSetting::Transition = false;
}

void TransitionManager::WhenEnabled() {
    if (transition) transition->onHideEvent.Add(this, &TransitionManager::OnHidden);
    Events::Bus::Add<TransitionEvent>(this, &TransitionManager::OnTransition);
}

void TransitionManager::WhenDisabled() {
    if (transition) transition->onHideEvent.RemoveAll(this);
    Events::Bus::RemoveAll<TransitionEvent>(this);
}

}  // namespace Kr::Scripts
