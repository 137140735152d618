/*
 * Sets the far plane of the virtual camera on the same object when a graphics change is announced,
 * listening only between WhenEnabled and WhenDisabled.
 */
#include "game/camera/switcher/VistrelSettingController.h"

#include "engine/core/Containers.h"
#include "packages/events/Bus.h"
#include "packages/virtual_camera/VirtualCamera.h"

using namespace Engine;

using Kr::Scripts::ChangeGraphicEvent;

void VistrelSettingController::WhenEnabled() {
    Events::Bus::Add<ChangeGraphicEvent>(this, &VistrelSettingController::OnChangeGraphic);
}

void VistrelSettingController::WhenDisabled() {
    Events::Bus::RemoveAll<ChangeGraphicEvent>(this);
}

void VistrelSettingController::OnChangeGraphic(const ChangeGraphicEvent& change) {
    // With three entries, indexes 0 to 2 are taken; others leave the far plane alone.
    if (change.index < 0 || change.index >= SizeOf(flarClip)) return;
    GetComponent<VirtualCameras::VirtualCamera>()->FarPlane = flarClip[change.index];
}
