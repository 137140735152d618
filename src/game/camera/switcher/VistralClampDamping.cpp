/*
 * Caps the camera's z in its target's local space once a frame, leaving local x and y alone.
 */
#include "game/camera/switcher/VistralClampDamping.h"

#include "packages/virtual_camera/VirtualCamera.h"

using namespace Engine;

void VistralClampDamping::WhenStarted() {
    virtualCamera = GetComponent<VirtualCameras::VirtualCamera>();
}

void VistralClampDamping::AfterFrame() {
    const Ref<SceneObject> target = virtualCamera->Follow;
    if (!target || !virtualCamera->Transposer) return;
    Vec3 position = target->PointToLocal(Object().Position());
    // An offset z of 4 caps z at -4: -3 becomes -4, while -6 stays.
    position.z = std::min(position.z, -virtualCamera->Transposer->FollowOffset.z);
    Object().SetPosition(target->PointToWorld(position));
}
