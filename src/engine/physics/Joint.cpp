/*
 * Stores the pivot and axis in the frames of both bodies as they stand at the time of the call,
 * and registers the joint with the world while it is enabled.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/detail/World.h"

namespace Engine {

void Joint::Connect(Ref<RigidBody> other, Vec3 pivot, Vec3 turnAxis) {
    connected = std::move(other);
    ownFrame.Position = pivot;
    // Going through world space makes both frames name the same point; `other` must not be empty.
    connectedFrame.Position = connected->Object().PointToLocal(Object().PointToWorld(pivot));
    SetAxis(turnAxis);
}

void Joint::SetAxis(Vec3 value) {
    ownFrame.Rotation = Quat::FromTo(Vec3::Right, value);
    // The connected body's view of the same axes, so both frames coincide in the present pose.
    if (connected) connectedFrame.Rotation = connected->Rotation().Inverse() * Object().Rotation() * ownFrame.Rotation;
}

void Joint::WhenEnabled() {
    Detail::World::Get().Joints.Add(*this);
}

void Joint::WhenDisabled() {
    Detail::World::Get().Joints.Remove(*this);
}

}  // namespace Engine
