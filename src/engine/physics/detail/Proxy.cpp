#include "engine/physics/detail/Proxy.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Log.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/TriangleSet.h"

namespace Engine::Detail {

namespace {

constexpr float LeastHalfSize = 0.005f;  // Bullet cannot work with a flat box.

}  // namespace

Proxy::Proxy(Collider& collider) : Owner(collider), Character(dynamic_cast<CharacterCapsule*>(&collider)) {}

Proxy::~Proxy() = default;

bool Proxy::Place() {
    const SceneObject& object = Owner.Object();
    const Vec3 scale = object.WorldScale();
    const Quat rotation = object.Rotation();
    const Pose placement{object.Position() + rotation * Vec3::Scale(Owner.center, scale),
                         Character ? Quat::Identity : rotation};
    const Collider::Extent extent = Owner.ExtentAt(Abs(scale));
    if (!IsFinite(placement) || !extent.HalfSize.IsFinite() || !std::isfinite(extent.Radius)) {
        Log::Error("The collider on {} has a pose or size that is not a number", object.Name());
        return false;
    }

    if (Changed || !InWorld()) {
        const auto* meshCollider = dynamic_cast<const MeshCollider*>(&Owner);
        shape.reset();
        Mesh = meshCollider ? meshCollider->triangles : nullptr;
    }
    const bool resized = Abs(extent.HalfSize) != Volume.HalfSize || !Math::Approximately(extent.Radius, Volume.Radius);
    if (resized) shape.reset();

    Placement = placement;
    Scale = scale;
    const Vec3 middle = Mesh ? Vec3::Scale(Mesh->Bounds().Middle(), scale) : Vec3::Zero;
    Volume = RoundedBox::At(placement.Position + placement.Rotation * middle, placement.Rotation, extent.HalfSize,
                            extent.Radius);
    Bounds = Volume.Bounds();
    return resized;
}

btCollisionShape& Proxy::BulletShape() {
    if (!shape && Mesh) {
        shape = std::make_unique<btScaledBvhTriangleMeshShape>(&Mesh->Shape(), ToBullet(Scale));
    } else if (!shape) {
        shape = std::make_unique<btBoxShape>(ToBullet(Vec3::Max(Volume.HalfSize, Vec3::One * LeastHalfSize)));
    }
    return *shape;
}

bool Proxy::Disregards(const Proxy& other) const {
    if (this == &other || (Attached && Attached == other.Attached)) return true;
    return std::ranges::any_of(Ignored, [&](const Ref<Collider>& ignored) { return ignored == other.Owner; });
}

void Proxy::ForEachTriangle(const Aabb& box, Vec3 travel, const std::function<void(const Triangle&)>& visit) const {
    const Vec3 shrink{1 / Scale.x, 1 / Scale.y, 1 / Scale.z};
    if (!shrink.IsFinite()) return;
    const Quat toLocal = Placement.Rotation.Inverse();
    const Aabb turned = RoundedBox::At(toLocal * (box.Middle() - Placement.Position), toLocal, box.HalfSize()).Bounds();
    const Vec3 low = Vec3::Scale(turned.Low, shrink);
    const Vec3 high = Vec3::Scale(turned.High, shrink);

    Mesh->ForEachAlong({Vec3::Min(low, high), Vec3::Max(low, high)}, Vec3::Scale(toLocal * travel, shrink),
                       [&](Triangle triangle) {
                           for (Vec3& corner : triangle.Corners) {
                               corner = Placement.Position + Placement.Rotation * Vec3::Scale(corner, Scale);
                           }
                           visit(triangle);
                       });
}

std::optional<SurfacePoint> Proxy::Sweep(const Capsule& probe, Vec3 direction, float length) const {
    std::optional<SurfacePoint> first;
    ForEachPiece(probe.Bounds(), direction * length, [&](const auto& piece) {
        const auto hit = Detail::Sweep(probe, direction, length, piece);
        if (hit && (!first || hit->Distance < first->Distance)) first = hit;
    });
    return first;
}

std::optional<SurfacePoint> Proxy::GapTo(const Capsule& probe, float range) const {
    std::optional<SurfacePoint> least;
    ForEachPiece(probe.Bounds().Grown(range), {}, [&](const auto& piece) {
        const SurfacePoint gap = GapBetween(probe, piece);
        if (gap.Distance <= (least ? least->Distance : range)) least = gap;
    });
    return least;
}

bool Proxy::Overlaps(const RoundedBox& probe) const {
    bool found = false;
    ForEachPiece(probe.Bounds(), {}, [&](const auto& piece) { found = found || Overlap(probe, piece); });
    return found;
}

RayHit Proxy::HitAt(const SurfacePoint& place) const {
    return {place.Point, place.Normal, place.Distance, Owner, Owner.Object(), Attached ? &Attached->Owner : nullptr};
}

}  // namespace Engine::Detail
