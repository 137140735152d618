#include "packages/virtual_camera/VirtualCamera.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace VirtualCameras {

using namespace Engine;

namespace {

/// An obstacle pulls the camera in at once; it eases back out over about this many seconds.
constexpr float ReturnLag = 0.25f;
/// A target that jumps farther than this was teleported, and is not followed smoothly.
constexpr float TeleportDistance = 15;

std::vector<Ref<VirtualCamera>>& EnabledCameras() {
    static auto& cameras = *new std::vector<Ref<VirtualCamera>>;
    return cameras;
}

}  // namespace

const std::vector<Ref<VirtualCamera>>& VirtualCamera::Enabled() {
    return EnabledCameras();
}

void VirtualCamera::WhenEnabled() {
    EnabledCameras().push_back(this);
    ForgetPreviousState();
}

void VirtualCamera::WhenDisabled() {
    std::erase(EnabledCameras(), this);
}

void VirtualCamera::Advance(float seconds) {
    shot = {Object().Position(), Object().Rotation(), FieldOfView, FarPlane};
    if (Follow && Vec3::Distance(Follow->Position(), pivot) > TeleportDistance) ForgetPreviousState();

    if (Follow && ThirdPerson) {
        FollowOverShoulder(seconds);
    } else if (Follow && Transposer) {
        FollowAtOffset(seconds);
    }
    if (LookAt && !ThirdPerson) shot.Rotation = Quat::LookRotation(LookAt->Position() + LookAtOffset - shot.Position);
    Object().SetRotation(shot.Rotation);
    hasPreviousState = true;
}

/// The fraction of the remaining way that is covered in this step.
float VirtualCamera::CatchUp(float lag, float seconds) const {
    return hasPreviousState && lag > 0 ? 1 - std::exp(-seconds / lag) : 1;
}

void VirtualCamera::FollowOverShoulder(float seconds) {
    const Vec3 target = Follow->Position();
    for (int axis = 0; axis < 3; ++axis) {
        pivot[axis] = Math::Lerp(pivot[axis], target[axis], CatchUp(ThirdPerson->Damping[axis], seconds));
    }
    pivot = target + Vec3::ClampLength(pivot - target, ThirdPerson->MaxLag);
    shot.Rotation = Follow->Rotation();
    const Vec3 shoulder = Unobstructed(target, pivot + shot.Rotation * ThirdPerson->ShoulderOffset);
    shot.Position = PulledIn(shoulder, shoulder + shot.Rotation * Vec3::Back * ThirdPerson->Distance, seconds);
    Object().SetPosition(shot.Position);
}

void VirtualCamera::FollowAtOffset(float seconds) {
    pivot = Follow->Position();
    const Vec3 offset =
        Transposer->InWorldAxes ? Transposer->FollowOffset : Follow->Rotation() * Transposer->FollowOffset;
    // The object keeps the uncorrected position, so that walls and the confiner do not feed back into the lag.
    Object().SetPosition(Vec3::Lerp(shot.Position, pivot + offset, CatchUp(Transposer->Damping, seconds)));
    const Vec3 anchor =
        Transposer->PullInOver ? Unobstructed(pivot, pivot + Vec3::Up * std::max(0.0f, offset.y)) : pivot;
    shot.Position = PulledIn(anchor, Confined(Object().Position()), seconds);
}

Vec3 VirtualCamera::Confined(Vec3 position) const {
    if (!Confiner.Enabled || !Confiner.Volume) return position;
    const Vec3 centre = Confiner.Volume->Object().Position();
    return centre + Vec3::ClampLength(position - centre, Confiner.Volume->Radius());
}

Vec3 VirtualCamera::Unobstructed(Vec3 from, Vec3 to) const {
    if (Obstacles.Bits == 0) return to;
    const Ray ray(from, to - from);
    const float length = Vec3::Distance(from, to);
    float free = length;
    if (const auto hit = Physics::SphereCast(ray, Clearance, length, Obstacles, Triggers::Ignore)) free = hit->Distance;
    // A sphere that starts against a wall does not see that wall.
    if (const auto hit = Physics::Raycast(ray, length, Obstacles, Triggers::Ignore)) {
        free = std::min(free, std::max(0.0f, hit->Distance - Clearance));
    }
    return ray.At(free);
}

Vec3 VirtualCamera::PulledIn(Vec3 anchor, Vec3 wanted, float seconds) {
    const float needed = Vec3::Distance(wanted, Unobstructed(anchor, wanted));
    pullIn = std::max(needed, Math::Lerp(pullIn, needed, CatchUp(ReturnLag, seconds)));
    return Vec3::MoveTowards(wanted, anchor, pullIn);
}

}  // namespace VirtualCameras
