/*
 * Takes a mode's virtual camera out of use by dropping its priority and switching it off.
 */
#include "game/camera/switcher/CameraMode.h"

#include "packages/virtual_camera/VirtualCamera.h"

namespace Kr::Scripts {

using namespace Engine;

void CameraMode::RetireCamera(Ref<VirtualCameras::VirtualCamera> camera) {
    if (!camera) return;
    camera->Priority = RetiredPriority;
    camera->SetEnabled(false);
}

}  // namespace Kr::Scripts
