/*
 * Checks the values given to a body and hands them to its run-time state. Speeds go straight to
 * the Bullet body, while settings that affect the mass only mark it stale, and Weighed() works it
 * out when a getter needs it. Forces and torques gather in Pushes by mode until Body::Accelerate
 * uses and clears them. Functions that go through state.Get() leave a body without state alone,
 * whereas State() makes one.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/detail/World.h"

namespace Engine {

using Detail::FromBullet;
using Detail::ToBullet;
using Detail::World;

namespace {

constexpr float LeastMass = 1e-4f;

template <class Value>
bool Accepts(const RigidBody& body, const Value& value, std::string_view what) {
    // IsFinite also turns away infinite values, not just those that are not a number.
    if (!value.IsFinite()) Log::Error("The body on {} was given {} that is not a number", body.Object().Name(), what);
    return value.IsFinite();
}

}  // namespace

Detail::Body& RigidBody::State() const {
    return state.GetOrMake(*this);
}

// The order matters: Sync first brings in moved objects, so that Weigh sees the colliders where
// they are now. Weigh returns at once unless the mass is stale, which keeps repeated reads cheap.
const Detail::Body& RigidBody::Weighed() const {
    World::Get().Sync();
    State().Weigh();
    return State();
}

void RigidBody::NoteMassChange() {
    if (Detail::Body* body = state.Get()) {
        body->MassStale = true;
        body->Wake();
    }
}

void RigidBody::SetMass(float value) {
    if (!Accepts(*this, Vec3::One * value, "a mass")) return;
    // A mass of 0 or less becomes LeastMass. Accelerate divides by the mass, and Bullet takes a
    // mass of 0 to mean a body that cannot be pushed.
    mass = std::max(LeastMass, value);
    NoteMassChange();
}

void RigidBody::SetUsesGravity(bool value) {
    if (std::exchange(gravity, value) != value) WakeUp();
}

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    // Drops the speeds and waiting pushes from its time as a dynamic body, which would otherwise
    // linger in the state. A body without state has none to drop.
    if (kinematic && state.Get()) State().Stop();
    NoteMassChange();
}

void RigidBody::SetConstraints(Freeze value) {
    if (std::exchange(constraints, value) != value) NoteMassChange();
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(State().Native.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 value) {
    if (!Accepts(*this, value, "a velocity")) return;
    State().Native.setLinearVelocity(ToBullet(value));
    // Setting a zero velocity does not wake the body, so code that holds it still on every frame
    // lets it go on sleeping.
    if (value != Vec3::Zero) WakeUp();
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(State().Native.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (!Accepts(*this, value, "an angular velocity")) return;
    State().Native.setAngularVelocity(ToBullet(value));
    if (value != Vec3::Zero) WakeUp();
}

void RigidBody::SetPosition(Vec3 value) {
    if (Accepts(*this, value, "a position")) Object().SetPosition(value);
}

void RigidBody::SetRotation(Quat value) {
    if (Accepts(*this, value, "a rotation")) Object().SetRotation(value);
}

void RigidBody::MovePosition(Vec3 value) {
    if (!Accepts(*this, value, "a position")) return;
    // Must come before the object moves, because Position() reads the object. Moves add up: two of
    // 0.1 m before a step of 0.02 s make a kinematic body count as moving at 0.2 / 0.02 = 10 m/s.
    State().Carry += value - Position();
    Object().SetPosition(value);
}

Vec3 RigidBody::CenterOfMass() const {
    return centerOfMass ? *centerOfMass : Weighed().MassFrame.Position;
}

void RigidBody::SetCenterOfMass(Vec3 value) {
    if (centerOfMass == value || !Accepts(*this, value, "a centre of mass")) return;
    centerOfMass = value;
    NoteMassChange();
}

void RigidBody::SetAutomaticCenterOfMass(bool automatic) {
    // Turning the automatic centre off keeps the present one as a fixed value, so the body's
    // balance does not jump.
    centerOfMass = automatic ? std::nullopt : std::optional(CenterOfMass());
    NoteMassChange();
}

Vec3 RigidBody::Inertia() const {
    return inertia ? *inertia : Weighed().Inertia;
}

void RigidBody::SetInertia(Vec3 value) {
    if (!Accepts(*this, value, "an inertia")) return;
    inertia = Detail::Abs(value);
    NoteMassChange();
}

void RigidBody::SetInertiaRotation(Quat value) {
    if (!Accepts(*this, value, "an inertia rotation")) return;
    inertiaRotation = value.Normalized();
    NoteMassChange();
}

void RigidBody::ResetInertia() {
    inertia.reset();
    // This call also marks the mass as stale, which covers the inertia that was just reset.
    SetInertiaRotation(Quat::Identity);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (force == Vec3::Zero || !Accepts(*this, force, "a force")) return;
    // The mode is the index, so the order of ForceMode must match the order in which
    // Body::Accelerate unpacks Pushes.
    State().Pushes[static_cast<size_t>(mode)].Linear += force;
    WakeUp();
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (torque == Vec3::Zero || !Accepts(*this, torque, "a torque")) return;
    State().Pushes[static_cast<size_t>(mode)].Angular += torque;
    WakeUp();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    // One test covers both vectors, since a sum with an infinite or undefined part is never
    // finite.
    if (!Accepts(*this, force + point, "a force")) return;
    AddForce(force, mode);
    // A push that ignores the mass still turns the body by its shape.
    const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const bool lasting = mode == ForceMode::Acceleration || mode == ForceMode::Force;
    // Torque is always passed on in a mode that divides by the inertia, so a massless push is
    // first multiplied by the mass. With a mass of 4, an Acceleration of 3 on an arm of 2 gives a
    // torque of 24, the same as a Force of 12 there.
    AddTorque(Vec3::Cross(point - WorldCenterOfMass(), force) * (massless ? mass : 1),
              lasting ? ForceMode::Force : ForceMode::Impulse);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    const Vec3 centre = WorldCenterOfMass();
    // Starts from the centre of mass, so a body without solid colliders, or one whose centre is
    // nearest, is pushed there and does not turn.
    Vec3 nearest = centre;
    for (const Detail::Proxy* proxy : Weighed().Proxies) {
        if (proxy->Trigger) continue;
        const Vec3 point = proxy->Owner.ClosestPoint(origin);
        if (Vec3::Distance(point, origin) < Vec3::Distance(nearest, origin)) nearest = point;
    }
    // With a radius of 10 and the nearest point 4 away, the share is 0.6. From the radius outwards
    // it is 0, and AddForce and AddTorque then return without waking the body.
    const float share = radius > 0 ? Math::Clamp01(1 - Vec3::Distance(nearest, origin) / radius) : 1;
    // A blast exactly at the lifted centre has no direction of its own, so it pushes straight up.
    const Vec3 away = (centre - origin + Vec3::Up * lift).Normalized();
    AddForceAtPosition((away == Vec3::Zero ? Vec3::Up : away) * (force * share), nearest, mode);
}

bool RigidBody::IsSleeping() const {
    return State().Asleep;
}

void RigidBody::Sleep() {
    World::Get().Sync();  // Or a move from before the call would wake it again.
    State().Stop();
    State().Asleep = true;
}

void RigidBody::WakeUp() {
    if (Detail::Body* body = state.Get()) body->Wake();
}

void RigidBody::WhenEnabled() {
    State().Carried = static_cast<bool>(GetComponent<CharacterCapsule>());
    World::Get().Add(State());
    // This body may now be the nearest one above wheels that had joined a body further up, or
    // none, so they choose again.
    for (const Ref<Wheel>& wheel : GetComponentsInChildren<Wheel>()) wheel->WhenReparented();
}

void RigidBody::WhenDisabled() {
    World::Get().Remove(State());
}

void RigidBody::WhenMoved() {
    if (Detail::Body* body = state.Get()) World::Get().NoteMove(*body);
}

void RigidBody::WhenReparented() {
    World::Get().NoteReparenting();
}

}  // namespace Engine
