/*
 * Answers casts and overlap questions about the physical world and changes its settings. Queries
 * start from World::Synced(), so moved objects are taken in first. For lists and overlaps the
 * index proposes proxies by their bounds, and the proxy's own test then decides. A ray is cast as
 * a sphere of radius 0, which lets ray and sphere casts share one path. The list and buffer forms
 * of the casts gather their hits in one static list and copy from it.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/World.h"

namespace Engine {

using Detail::Capsule;
using Detail::Proxy;
using Detail::RoundedBox;
using Detail::SurfacePoint;
using Detail::World;

namespace {

constexpr float LongestCast = 1e5f;  // Metres; stands in for an unlimited length.

// A length that is not a number fails the comparison, as a negative one does. An infinite length
// passes, and the callers then cut it to LongestCast.
bool CanCast(const Ray& ray, float length) {
    return ray.Origin.IsFinite() && ray.Direction.IsFinite() && ray.Direction != Vec3::Zero && length >= 0;
}

/// Every hit, nearest first. The list lasts until the next call.
const std::vector<RayHit>& CastThrough(const Ray& ray, float radius, float length, LayerMask mask, Triggers triggers) {
    // Reused between calls to keep its memory. The next cast overwrites it, so callers copy what
    // they need before anything else can cast.
    static std::vector<RayHit> hits;
    hits.clear();
    if (!CanCast(ray, length)) return hits;
    length = std::min(length, LongestCast);
    const Capsule probe = Capsule::Sphere(ray.Origin, radius);
    World::Synced().Index.ForEachAlong(probe.Bounds(), ray.Direction, length, mask, triggers, [&](const Proxy& proxy) {
        const auto hit = proxy.Sweep(probe, ray.Direction, length);
        // A hit at a negative distance is dropped, by the same rule as in SphereCast, so that the
        // list and single forms agree about colliders around the start.
        if (hit && hit->Distance >= 0) hits.push_back(proxy.HitAt(*hit));
    });
    // Hits at equal distances are ordered by instance id, so the result does not depend on the
    // order in which the index visits proxies.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.Distance, hit.Collider->InstanceId()); });
    return hits;
}

template <class Visit>
void ForEachOverlap(const RoundedBox& probe, LayerMask mask, Triggers triggers, Visit visit) {
    // Bounds alone would also let through proxies that are merely near the probe, such as one
    // beside the corner of a turned box. Overlaps settles those.
    World::Synced().Index.ForEachIn(probe.Bounds(), mask, triggers, [&](const Proxy& proxy) {
        if (proxy.Overlaps(probe)) visit(proxy);
    });
}

std::vector<Ref<Collider>> Overlapping(const RoundedBox& probe, LayerMask mask, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    ForEachOverlap(probe, mask, triggers, [&](const Proxy& proxy) { found.emplace_back(proxy.Owner); });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->State().Serial; });
    return found;
}

bool AnyOverlapping(const RoundedBox& probe, LayerMask mask, Triggers triggers) {
    bool found = false;
    // The callback returns nothing, so it cannot end the search at the first overlap. It saves
    // only the list and the sorting.
    ForEachOverlap(probe, mask, triggers, [&](const Proxy&) { found = true; });
    return found;
}

}  // namespace

void Physics::SetLayersMeet(int one, int other, bool meet) {
    // Writes one direction of the pair. Calling it both ways keeps the masks symmetric: parting
    // layers 2 and 5 takes 5 out of the mask of 2, and 2 out of the mask of 5.
    const auto set = [&](int layer, int partner) {
        LayerMask& mask = World::Get().LayersMeeting.at(layer);
        mask = meet ? mask | LayerMask::Of({partner}) : mask & ~LayerMask::Of({partner});
    };
    set(one, other);
    set(other, one);
}

void Physics::SetLayerMeetsOnly(int layer, LayerMask others) {
    // Goes through SetLayersMeet so that the partners' masks change too. If layer 3 is to meet
    // only layer 1, then 3 also leaves the masks of the layers other than 1, its own included.
    for (int other = 0; other < Layers::Count; ++other) SetLayersMeet(layer, other, others.Contains(other));
}

LayerMask Physics::LayersMeeting(int layer) {
    return World::Get().LayersMeeting.at(layer);
}

void Physics::IgnoreCollision(Ref<Collider> one, Ref<Collider> other, bool ignore) {
    if (!one || !other) return;
    const auto set = [&](Proxy& proxy, const Ref<Collider>& partner) {
        // Removing the partner first means that a repeated call never lists it twice, and with
        // `ignore` off this is the whole work. References that have become empty are swept out on
        // the way.
        std::erase_if(proxy.Ignored, [&](const Ref<Collider>& ignored) { return !ignored || ignored == partner; });
        if (ignore) proxy.Ignored.push_back(partner);
        // A sleeping body has to look at its contacts again. One that rests on a collider it now
        // ignores should start to fall.
        if (proxy.Attached) proxy.Attached->Wake();
    };
    set(one->State(), other);
    set(other->State(), one);
}

bool Physics::StepsAutomatically() {
    return World::Get().StepsAutomatically;
}

void Physics::SetStepsAutomatically(bool value) {
    World::Get().StepsAutomatically = value;
}

void Physics::Step(float seconds) {
    World::Get().Step(seconds);
}

void Physics::Step(float seconds, const SceneObject& within) {
    World::Get().Step(seconds, &within);
}

void Physics::SyncTransforms() {
    World::Get().Sync();
}

void Physics::SetAutoSyncTransforms(bool value) {
    World::Get().AutoSyncSwitch = value;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask mask, Triggers triggers) {
    return SphereCast(ray, 0, length, mask, triggers);
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask mask, Triggers triggers) {
    return CastThrough(ray, 0, length, mask, triggers);
}

int Physics::RaycastInto(std::span<RayHit> hits, const Ray& ray, float length, LayerMask mask, Triggers triggers) {
    return SphereCastInto(hits, ray, 0, length, mask, triggers);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    // The length is passed separately, so the cast ends at `to`. Equal points give a zero
    // direction, which hits nothing.
    return Raycast({from, to - from}, Vec3::Distance(from, to), mask, triggers);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float length, LayerMask mask,
                                          Triggers triggers) {
    if (!CanCast(ray, length)) return std::nullopt;
    // Asks for the nearest accepted proxy only, without filling the shared list. No proxy means
    // that nothing was hit, and `place` is then not read.
    const auto [proxy, place] = World::Synced().FirstAlong(
        Capsule::Sphere(ray.Origin, radius), ray.Direction, std::min(length, LongestCast), mask, triggers,
        [](const Proxy&, const SurfacePoint& hit) { return hit.Distance >= 0; });
    return proxy ? std::optional(proxy->HitAt(place)) : std::nullopt;
}

std::vector<RayHit> Physics::SphereCastAll(const Ray& ray, float radius, float length, LayerMask mask,
                                           Triggers triggers) {
    return CastThrough(ray, radius, length, mask, triggers);
}

int Physics::SphereCastInto(std::span<RayHit> hits, const Ray& ray, float radius, float length, LayerMask mask,
                            Triggers triggers) {
    const std::vector<RayHit>& all = CastThrough(ray, radius, length, mask, triggers);
    // The list is already sorted, so a short buffer receives the nearest hits: with 5 hits and
    // room for 3, it gets the first three and the result is 3. An empty buffer gives 0.
    const size_t count = std::min(all.size(), hits.size());
    std::copy_n(all.begin(), count, hits.begin());
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    // A box with no half-size and a rounding radius is a sphere, so its rotation does not matter.
    return Overlapping(RoundedBox::At(centre, {}, {}, radius), mask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask mask,
                                               Triggers triggers) {
    return Overlapping(RoundedBox::At(centre, rotation, halfSize), mask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(Vec3 one, Vec3 other, float radius, LayerMask mask,
                                                   Triggers triggers) {
    // The capsule is a rounded box that has length only along its own z axis, which LookRotation
    // turns towards `other`. Ends at (0, 0, 0) and (0, 4, 0) give a half-size of (0, 0, 2) around
    // the centre (0, 2, 0).
    const Vec3 halfSize{0, 0, Vec3::Distance(one, other) / 2};
    return Overlapping(RoundedBox::At((one + other) / 2, Quat::LookRotation(other - one), halfSize, radius), mask,
                       triggers);
}

bool Physics::AnyInSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    return AnyOverlapping(RoundedBox::At(centre, {}, {}, radius), mask, triggers);
}

bool Physics::AnyInBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask mask, Triggers triggers) {
    return AnyOverlapping(RoundedBox::At(centre, rotation, halfSize), mask, triggers);
}

void Physics::Press(const Ray& ray, LayerMask mask) {
    // Triggers count here by default, so a trigger in front takes the press and the objects behind
    // it hear nothing. The infinite length is cut to LongestCast on the way.
    if (const auto hit = Raycast(ray, Math::Infinity, mask)) {
        hit->Object->Send(Hook::WhenPressed, [](Component& component) { component.WhenPressed(); });
    }
}

}  // namespace Engine
