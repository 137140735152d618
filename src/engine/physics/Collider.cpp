/*
 * Links a collider to its proxy in the physical world. Enabling and disabling add and remove the
 * proxy, while moves and changed settings are only noted; queries bring it up to date through
 * Placed before they read it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/detail/World.h"

namespace Engine {

using Detail::Proxy;
using Detail::World;

namespace {

const Proxy& Placed(const Collider& collider) {
    Proxy& proxy = collider.State();
    if (proxy.InWorld()) {
        World::Get().Sync();
    } else {
        proxy.Place();
    }
    return proxy;
}

}  // namespace

Proxy& Collider::State() const {
    return state.GetOrMake(*this);
}

Ref<RigidBody> Collider::Body() const {
    return GetComponentInParent<RigidBody>(Inactive::Include);
}

Bounds Collider::WorldBounds() const {
    const Detail::Aabb& box = Placed(*this).Bounds;
    return Bounds::FromCorners(box.Low, box.High);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Proxy& proxy = Placed(*this);
    // By the triangle inequality no part of the shape is further away than this, so the search
    // reaches it from any point.
    const float range = Vec3::Distance(point, proxy.Bounds.Middle()) + proxy.Bounds.HalfSize().Length();
    const auto gap = proxy.GapTo(Detail::Capsule::Sphere(point, 0), range);
    return gap && gap->Distance > 0 ? gap->Point : point;
}

void Collider::WhenEnabled() {
    World::Get().Add(State());
}

void Collider::WhenDisabled() {
    World::Get().Remove(State());
}

void Collider::WhenMoved() {
    // Does not make a proxy: without one there is nothing to update.
    if (Proxy* proxy = state.Get()) World::Get().NoteMove(*proxy);
}

void Collider::NoteChange() {
    if (Proxy* proxy = state.Get()) {
        proxy->Changed = true;
        World::Get().NoteMove(*proxy);
    }
}

}  // namespace Engine
