/*
 * Keeps the camera mode that suits the current control type running, and passes the step and frame
 * calls on to it. When the type changes, the old mode is disabled and the first matching binding
 * is enabled. Without a match there is no active mode and the calls do nothing.
 */
#include "game/camera/switcher/CameraManager.h"

#include "game/foundation/registry/GlobalVariables.h"
#include "game/ui/hud/HUDManager.h"

namespace Kr::Scripts {

using namespace Engine;

void CameraManager::WhenAwake() {
    Singleton::WhenAwake();
    GlobalVariables::Instance()->SetVCamConversation(vcamConversation);
}

void CameraManager::WhenEnabled() {
    HUDManager::currentControlType.Changed.Add(this, &CameraManager::OnChangeControlType);
    // Until WhenStarted has run, the first switch is left to it.
    if (hasStarted) OnChangeControlType();
}

void CameraManager::WhenStarted() {
    hasStarted = true;
    OnChangeControlType();
}

void CameraManager::EachStep() {
    if (activeMode) activeMode->FixedUpdate();
}

void CameraManager::EachFrame() {
    if (activeMode) activeMode->Update();
}

void CameraManager::AfterFrame() {
    if (activeMode) activeMode->LateUpdate();
}

void CameraManager::WhenDisabled() {
    HUDManager::currentControlType.Changed.Remove(this, &CameraManager::OnChangeControlType);
    LeaveMode();
}

void CameraManager::SwitchMode(Game::GlobalComponent::ControlsType type) {
    LeaveMode();
    for (const CameraBinding& binding : cameraConfig) {
        if (binding.controltype != type) continue;
        activeMode = binding.mode.Get();
        // Set before Enable, so the mode already has its controller while it is being enabled.
        activeMode->CameraController = this;
        activeMode->Enable();
        return;
    }
}

void CameraManager::OnChangeControlType() {
    SwitchMode(HUDManager::currentControlType.Value());
}

void CameraManager::LeaveMode() {
    // Clears activeMode before Disable runs, so a second call finds nothing to leave.
    if (const Ref<CameraMode> mode = std::exchange(activeMode, nullptr)) mode->Disable();
}

}  // namespace Kr::Scripts
