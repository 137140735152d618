/*
 * Keeps the camera on a slowly turning circle around a point near its target, at a fixed
 * elevation. OnActivate takes the starting distance from where the camera stands, and PostUpdate
 * builds each pose from the view's current yaw. Without a target the last point remains the
 * centre.
 */
#include "game/camera/modes/DeadCameraMode.h"

#include "engine/core/Time.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/utils/Math.h"

namespace Game::Character::Modes {

using namespace Engine;

void DeadCameraMode::Init() {
    CameraMode::Init();
    View().LookAt(cameraTarget);
    config = GetComponent<Config::Config>();
}

void DeadCameraMode::OnActivate() {
    targetDistance = Vec3::Distance(cameraTarget, View().Position());
}

void DeadCameraMode::PostUpdate() {
    UpdateFOV();

    // Only the yaw is kept from this; the elevation is replaced below.
    Utils::Math::ToSpherical(View().Forward(), rotX, rotY);
    angle = config->GetFloat("RotationSpeed") * Time::Delta();
    rotX += angle;
    rotY = -config->GetFloat("Angle") * Math::DegToRad;

    if (config->GetBool("Collision")) {
        float freeShare = 0;
        float freeDistance = 0;
        collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), View().Forward(), config->GetFloat("Distance"),
                                    freeShare, freeDistance);
        EaseDistanceTo(freeDistance);
    }

    Vec3 direction;
    Utils::Math::ToCartesian(rotX, rotY, direction);
    // The target offset is measured in the view's frame, so the view has to turn first.
    View().SetForward(direction);
    if (Target) cameraTarget = Target->Position() + TargetOffsetIn(View(), Vec3::Up);
    View().SetPosition(cameraTarget - direction * targetDistance);
}

}  // namespace Game::Character::Modes
