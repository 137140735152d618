/*
 * Shows a panel, waits two seconds, runs the given callback, waits one more second and hides the
 * panel again. One request runs at a time.
 */
#include "game/foundation/settings/WaitingPanelController.h"

#include "engine/core/Log.h"

namespace Game::GlobalComponent::Quality {

using namespace Engine;

Ref<WaitingPanelController> WaitingPanelController::Instance() {
    // Lets callers reach a controller that has not woken yet, as long as a search of the scenes
    // finds it.
    if (!instance) instance = FindInScenes<WaitingPanelController>();
    return instance;
}

void WaitingPanelController::WhenAwake() {
    instance = this;
}

void WaitingPanelController::StartWaiting(std::function<void()> callback) {
    // A new request cancels the running one, and a callback that was still waiting is dropped.
    StopAllRoutines();
    StartRoutine(Cover(std::move(callback)));
}

// Taken by value, so the routine owns the callback across its waits.
Routine WaitingPanelController::Cover(std::function<void()> callback) {
    constexpr float SecondsBefore = 2;
    constexpr float SecondsAfter = 1;
    PanelWaiting->SetActive(true);
    co_await RealSeconds(SecondsBefore);
    Shielded(this, "a change of quality", callback);
    co_await RealSeconds(SecondsAfter);
    PanelWaiting->SetActive(false);
}

}  // namespace Game::GlobalComponent::Quality
