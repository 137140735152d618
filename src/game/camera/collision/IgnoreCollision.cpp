/*
 * Decides whether the exemption counts now: an empty list applies without asking the manager,
 * while a filled one needs a current mode whose type it contains.
 */
#include "game/camera/collision/IgnoreCollision.h"

#include "engine/core/Containers.h"
#include "game/camera/CameraManager.h"
#include "game/camera/modes/CameraMode.h"

namespace Game::Character::CollisionSystem {

using namespace Engine;

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    if (NeededCameraMods.empty()) return true;
    const Ref<Modes::CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    return mode && Contains(NeededCameraMods, mode->Type());
}

}  // namespace Game::Character::CollisionSystem
