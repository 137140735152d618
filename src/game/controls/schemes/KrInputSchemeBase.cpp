/*
 * Supplies the hero's movement input and the virtual cameras' axis values. Subclasses deliver a
 * camera-relative vector, which is handed out cached, turned into world space, or used to probe
 * for obstacles. Initialize has to come first, since the probe reads the stored hero without a
 * check.
 */
#include "game/controls/schemes/KrInputSchemeBase.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/player/hero/KrCharacter.h"
#include "packages/motion/TrajectoryGenerator.h"
#include "packages/virtual_camera/Brain.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

// Metres.
constexpr float ProbeHeight = 0.3f;
constexpr float ProbeLength = 6.364022f;

// Only the camera's yaw counts, so looking down doesn't tilt the movement. Without a camera the
// input passes through unturned.
Vec3 ToWorld(Ref<SceneObject> camera, Vec3 input) {
    return camera ? Quat::FromYaw(camera->Forward().Yaw()) * input : input;
}

}  // namespace

void KrInputSchemeBase::Initialize(Ref<KrCharacter> hero, Ref<Motion::TrajectoryGenerator> generator) {
    character = hero;
    trajectoryGenerator = generator;
    // The reader is one shared slot, so the scheme initialised last answers the cameras.
    VirtualCameras::Brain::InputAxisReader() = [scheme = Ref(this)](const std::string& axisName) {
        return scheme ? scheme->GetInputAxis(axisName) : 0.0f;
    };
    Enable();
}

void KrInputSchemeBase::Deactivate() {
    Disable();
}

float KrInputSchemeBase::GetInputAxis(const std::string& /*axisName*/) {
    return 0;
}

Vec3 KrInputSchemeBase::GetUpdatedInputVector() {
    // With 0.05 s, a vector read at 1.00 also serves calls at 1.02 and 1.04; the call at 1.06
    // reads anew.
    if (Time::Now() - timeLastGetVectorCall >= inputVectorChangeInterval) {
        cachedVector = GetInputVector();
        timeLastGetVectorCall = Time::Now();
    }
    return cachedVector;
}

Vec3 KrInputSchemeBase::GetRawWorldSpaceInputVectorNoCache() {
    return ToWorld(trajectoryGenerator ? trajectoryGenerator->CameraTransform : nullptr, GetInputVector());
}

float KrInputSchemeBase::GetDesiredTrajectoryScale(Ref<SceneObject> cameraTransform, Vec3 inputVector) const {
    // The probe climbs, so that it passes over kerbs and slopes.
    const Ray probe(character->Object().Position() + Vec3::Up * ProbeHeight,
                    ToWorld(cameraTransform, inputVector) + Vec3::Up);
    const auto hit = Physics::Raycast(probe, ProbeLength, LayerMask::All(), Triggers::Ignore);
    // With a minimum of 0.5 m, a hit at 0.5 gives 0, one at 3.43 about 0.5, and a free path 1.
    return hit ? Math::InverseLerp(envAwareMinimumDistToObstacle, ProbeLength, hit->Distance) : 1;
}

}  // namespace Kr::Scripts
