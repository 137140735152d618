/*
 * Supplies the rig's shared root object and adds named children to it.
 */
#include "game/camera/utils/CameraInstance.h"

namespace Game::Character::Utils {

using namespace Engine;

Ref<SceneObject> CameraInstance::GetCameraRoot() {
    // Looking in the scene before creating keeps an existing root from being doubled.
    if (!cameraRoot) cameraRoot = SceneObject::Find(RootName);
    if (!cameraRoot) cameraRoot = SceneObject::Create(RootName);
    return cameraRoot;
}

Ref<SceneObject> CameraInstance::CreateChild(const std::string& name) {
    return GetCameraRoot()->AddChild(name);
}

}  // namespace Game::Character::Utils
