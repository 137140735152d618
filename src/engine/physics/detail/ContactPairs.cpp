/*
 * Finds the contact points of colliders that are close, hands them to the solver and reports
 * touches. Within a step, Update marks a pair as fresh and renews its points, DropParted then
 * removes pairs left unmarked, and Collect passes the manifolds on with their friction. After
 * solving, Record turns the pairs into touches between bodies, and Send compares these with the
 * touches of the step before to choose the hooks. Pairs are kept in order of serial numbers, so
 * the order of the updates does not affect the order in which they are visited.
 */
#include "engine/physics/detail/ContactPairs.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/SurfaceMaterial.h"
#include "engine/physics/detail/SortedChanges.h"

namespace Engine::Detail {

namespace {

constexpr float TouchGap = 0.003f;    // Metres.
constexpr float SlidingSpeed = 0.1f;  // Metres per second, from which the dynamic friction applies.

Vec3 ApproachVelocity(const Proxy& proxy) {
    return proxy.Attached ? proxy.Attached->ApproachVelocity : Vec3::Zero;
}
Vec3 VelocityAt(const Proxy& proxy, Vec3 point) {
    return proxy.Attached ? proxy.Attached->VelocityAt(point) : Vec3::Zero;
}

// Negative coefficients count as zero, which keeps the square root in Collect real.
float FrictionOf(const Proxy& proxy, bool sliding) {
    const SurfaceMaterial* material = proxy.Owner.Surface().Get();
    if (!material) return SurfaceMaterial::DefaultFriction;
    return std::max(0.0f, sliding ? material->DynamicFriction : material->StaticFriction);
}

/// A character has no mass to be pushed with, so it would stop a car like a bollard.
bool RunsOver(const Proxy& vehicle, const Proxy& walker) {
    // The vehicle must have a body, since its weight is read. At 149 kilograms a dynamic body is
    // still light and is stopped by the walker; at 150 it is not.
    return (walker.Character || (walker.Attached && walker.Attached->Carried)) && !vehicle.Attached->IsLight();
}

/// The component that stands for a collider in touches: its body, or else itself.
Component& PartyOf(const Proxy& proxy) {
    return proxy.Attached ? static_cast<Component&>(proxy.Attached->Owner) : proxy.Owner;
}

bool ListensToContacts(const SceneObject& object) {
    return object.Listens(Hook::WhenContactBegins) || object.Listens(Hook::WhenContactStays) ||
           object.Listens(Hook::WhenContactEnds);
}

}  // namespace

ContactPairs::ContactPairs() {
    // The bodies have no shapes of their own from which a relative threshold could be taken.
    dispatcher.setDispatcherFlags(0);
}

void ContactPairs::Update(Proxy& one, Proxy& other) {
    // The smaller serial comes first, so (7, 3) and (3, 7) find the same pair. A pair that exists
    // already keeps its manifold and its own order of One and Other.
    Pair& pair = pairs.try_emplace(std::minmax(one.Serial, other.Serial), Pair{&one, &other}).first->second;
    // A second update in the same step ends here, until DropParted clears the mark.
    if (std::exchange(pair.Fresh, true)) return;
    // Worked out anew in every step, because mass, kinematic state and being carried can change
    // while the pair lives.
    pair.Solid = IsDynamic(one) ? !RunsOver(one, other) : !RunsOver(other, one);

    // Points on scenery are kept in world space, so they do not follow it.
    const auto slid = [](const Proxy& proxy) { return proxy.Shoving && !proxy.Attached; };
    if (pair.Manifold && (slid(one) || slid(other))) pair.Manifold->clearManifold();

    if (one.Volume.IsRound() || other.Volume.IsRound()) {
        FindRoundPoints(pair);
    } else {
        FindSharpPoints(pair);
    }
}

void ContactPairs::FindRoundPoints(Pair& pair) {
    if (!pair.Manifold) {
        // One is read as a capsule below, so it has to be the round collider. The order is settled
        // together with the manifold, whose first body decides which way the normals point.
        if (!pair.One->Volume.IsRound()) std::swap(pair.One, pair.Other);
        pair.Manifold = dispatcher.getNewManifold(&NativeOf(*pair.One), &NativeOf(*pair.Other));
    }
    const auto wrap = [&](const Proxy& proxy) {
        // The wrappers only lend a body and its transform to the result. The empty shape suffices,
        // since GapBetween finds the points and not Bullet.
        return btCollisionObjectWrapper(nullptr, &noShape, &NativeOf(proxy), NativeOf(proxy).getWorldTransform(), 0, 0);
    };
    const btCollisionObjectWrapper one = wrap(*pair.One);
    const btCollisionObjectWrapper other = wrap(*pair.Other);
    btManifoldResult result(&one, &other);
    result.setPersistentManifold(pair.Manifold);
    // Points from earlier steps first move along with their bodies, and Bullet drops those that
    // have drifted apart, before new ones join them.
    result.refreshContactPoints();

    const Capsule capsule = pair.One->Volume.AsCapsule();
    const auto add = [&](const Capsule& part) {
        const SurfacePoint gap = GapBetween(part, pair.Other->Volume);
        // A gap of 0.015 already gives a point, so the solver knows of a contact shortly before it
        // happens; a gap of 0.02 does not.
        if (gap.Distance < Range) result.addContactPoint(ToBullet(gap.Normal), ToBullet(gap.Point), gap.Distance);
        return gap.Distance < Range;
    };
    // A capsule that lies flat needs a point at each end.
    if (add(capsule) && capsule.Start != capsule.End) {
        // An end that coincides with a point already in the manifold replaces it there and is not
        // counted twice.
        add(Capsule::Sphere(capsule.Start, capsule.Radius));
        add(Capsule::Sphere(capsule.End, capsule.Radius));
    }
}

void ContactPairs::FindSharpPoints(Pair& pair) {
    // The box belongs to the collider, while Bullet's body stands at the centre of mass along
    // other axes, so the pose comes from the proxy and not from the body.
    const btTransform onePose = ToBullet(pair.One->Placement);
    const btTransform otherPose = ToBullet(pair.Other->Placement);
    const btCollisionObjectWrapper one(nullptr, &pair.One->BulletShape(), &NativeOf(*pair.One), onePose, 0, 0);
    const btCollisionObjectWrapper other(nullptr, &pair.Other->BulletShape(), &NativeOf(*pair.Other), otherPose, 0, 0);
    // Kept for the life of the pair, because its manifold carries the points and their impulses
    // from step to step.
    if (!pair.Algorithm) pair.Algorithm = dispatcher.findAlgorithm(&one, &other, nullptr, BT_CONTACT_POINT_ALGORITHMS);

    btManifoldResult result(&one, &other);
    pair.Algorithm->processCollision(&one, &other, btDispatcherInfo(), &result);
    foundManifolds.resize(0);
    pair.Algorithm->getAllContactManifolds(foundManifolds);
    pair.Manifold = foundManifolds.size() > 0 ? foundManifolds[0] : nullptr;
}

ContactPairs::PairMap::iterator ContactPairs::Drop(PairMap::iterator place) {
    const Pair& pair = place->second;
    for (const Proxy* proxy : {pair.One, pair.Other}) {
        // A body that slept against the other collider may have lost its support. One that was
        // merely near it sleeps on.
        if (proxy->Attached && proxy->Attached->Asleep && pair.Touching) proxy->Attached->Wake();
    }
    if (pair.Algorithm) {
        // The dispatcher handed out the memory, so the destructor is called by hand before the
        // memory goes back. The destructor also releases the manifold, which is why the other
        // branch must not run as well.
        pair.Algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.Algorithm);
    } else if (pair.Manifold) {
        dispatcher.releaseManifold(pair.Manifold);
    }
    return pairs.erase(place);
}

void ContactPairs::DropParted() {
    const auto looked = [](const Proxy& proxy) { return IsAwake(proxy) || proxy.Shoving; };
    for (auto place = pairs.begin(); place != pairs.end();) {
        Pair& pair = place->second;
        // A missing update does not mean that such a pair has parted, since neither collider is
        // awake or shoving. Dropping it would take the ground from under a sleeping body and wake
        // it. Pairs without a dynamic body get no such grace.
        const bool sleeps =
            !looked(*pair.One) && !looked(*pair.Other) && (IsDynamic(*pair.One) || IsDynamic(*pair.Other));
        // The exchange comes first, so that the mark is cleared even for pairs that stay because
        // they sleep.
        place = std::exchange(pair.Fresh, false) || sleeps ? std::next(place) : Drop(place);
    }
}

void ContactPairs::Forget(const Proxy& proxy) {
    for (auto place = pairs.begin(); place != pairs.end();) {
        place = place->second.One == &proxy || place->second.Other == &proxy ? Drop(place) : std::next(place);
    }
}

void ContactPairs::Collect(std::vector<btPersistentManifold*>& manifolds) {
    for (auto& [key, pair] : pairs) {
        if (!pair.Manifold || pair.Manifold->getNumContacts() == 0) continue;
        if (!pair.Solid || (!IsAwake(*pair.One) && !IsAwake(*pair.Other))) continue;
        for (int i = 0; i < pair.Manifold->getNumContacts(); ++i) {
            btManifoldPoint& point = pair.Manifold->getContactPoint(i);
            const Vec3 place = FromBullet(point.getPositionWorldOnB());
            const Vec3 rub = Vec3::ProjectOnPlane(VelocityAt(*pair.One, place) - VelocityAt(*pair.Other, place),
                                                  FromBullet(point.m_normalWorldOnB));
            const bool sliding = rub.SqrLength() > Math::Square(SlidingSpeed);
            // The geometric mean: 0.9 against 0.4 gives 0.6, and a surface with no friction makes
            // the whole contact slippery.
            point.m_combinedFriction = std::sqrt(FrictionOf(*pair.One, sliding) * FrictionOf(*pair.Other, sliding));
        }
        manifolds.push_back(pair.Manifold);
    }
}

ContactPairs::Touch ContactPairs::Describe(const Pair& pair) {
    // Ordering by instance id gives the same two parties the same key and point of view, whichever
    // of their colliders touch and however the pair is ordered.
    const bool inOrder = PartyOf(*pair.One).InstanceId() < PartyOf(*pair.Other).InstanceId();
    const Proxy& own = inOrder ? *pair.One : *pair.Other;
    const Proxy& other = inOrder ? *pair.Other : *pair.One;
    const auto bodyOf = [](const Proxy& proxy) { return proxy.Attached ? &proxy.Attached->Owner : nullptr; };

    Touch touch{{PartyOf(own).InstanceId(), PartyOf(other).InstanceId()},
                {other.Owner, bodyOf(other), PartyOf(other).Object(), own.Owner, pair.Manifold->getNumContacts()},
                bodyOf(own),
                PartyOf(own).Object(),
                !IsAwake(own) && !IsAwake(other)};
    Contact& seen = touch.Seen;
    // Taken from before the solver ran, which by now has removed most of the speed of the hit.
    seen.RelativeVelocity = ApproachVelocity(other) - ApproachVelocity(own);

    // Bullet's normals point at the manifold's first body.
    const float side = pair.Manifold->getBody0() == &NativeOf(own) ? 1.0f : -1.0f;
    for (int i = 0; i < seen.PointCount; ++i) {
        const btManifoldPoint& point = pair.Manifold->getContactPoint(i);
        const Vec3 normal = FromBullet(point.m_normalWorldOnB) * side;
        if (pair.Solid) seen.Impulse += normal * point.getAppliedImpulse();
        // The normal points at the own side, so a positive product means approach: the other side
        // coming straight on at 5 metres per second gives 5. The first point is taken in any case,
        // so that a touch without approach has a place too.
        if (i == 0 || Vec3::Dot(seen.RelativeVelocity, normal) > seen.ImpactSpeed()) {
            seen.Normal = normal;
            seen.Point = FromBullet(point.getPositionWorldOnB());
        }
    }
    return touch;
}

void ContactPairs::Record() {
    std::swap(touches, previousTouches);
    touches.clear();
    for (auto& [key, pair] : pairs) {
        const int count = pair.Manifold ? pair.Manifold->getNumContacts() : 0;
        // Touching begins with a gap below 3 millimetres or an impulse, and ends only when no
        // points are left. Once begun, it therefore survives a gap of 10 millimetres, which would
        // not have started it, and does not flicker.
        if (count == 0) pair.Touching = false;
        for (int i = 0; i < count && !pair.Touching; ++i) {
            const btManifoldPoint& point = pair.Manifold->getContactPoint(i);
            pair.Touching = point.getDistance() < TouchGap || point.getAppliedImpulse() > 0;
        }
        if (!pair.Touching) continue;
        if (!ListensToContacts(PartyOf(*pair.One).Object()) && !ListensToContacts(PartyOf(*pair.Other).Object())) {
            continue;
        }

        Touch touch = Describe(pair);
        // The list stays sorted by key, so the search yields either the entry of these two parties
        // or the place for a new one.
        const auto place = std::ranges::lower_bound(touches, touch.Key, {}, &Touch::Key);
        if (place == touches.end() || place->Key != touch.Key) {
            touches.insert(place, std::move(touch));
            continue;
        }
        // More colliders of the same two bodies: the hardest hit speaks for all.
        if (touch.Seen.ImpactSpeed() > place->Seen.ImpactSpeed()) std::swap(touch, *place);
        // After a swap the weaker touch is the one added, so the sums come out alike either way: 4
        // points and 2 make 6.
        place->Seen.PointCount += touch.Seen.PointCount;
        place->Seen.Impulse += touch.Seen.Impulse;
    }
}

void ContactPairs::Send() {
    ForEachChange(previousTouches, touches, [](Touch& touch, Change change) {
        if (change == Change::Began) {
            Tell(touch, Hook::WhenContactBegins, &Component::WhenContactBegins);
        } else if (change == Change::Stayed && !touch.Resting) {
            Tell(touch, Hook::WhenContactStays, &Component::WhenContactStays);
        } else if (change == Change::Ended) {
            // Only the count is cleared; place, normal and velocity remain as last seen.
            touch.Seen.PointCount = 0;
            Tell(touch, Hook::WhenContactEnds, &Component::WhenContactEnds);
        }
    });
}

/// Both sides hear of a hit, even when the first to hear puts itself away: a rocket still hurts what it struck.
void ContactPairs::Tell(const Touch& touch, Hook hook, void (Component::*call)(const Contact&)) {
    const auto send = [&](const Ref<SceneObject>& receiver, const Contact& contact) {
        // Tested anew for the second receiver, because the hooks of the first may have destroyed
        // or disabled it, or the collider it would hear about.
        if (!receiver || !receiver->IsActiveInScene() || !receiver->Listens(hook) || !contact.OtherCollider) return;
        receiver->Send(hook, [&](Component& component) { (component.*call)(contact); });
    };
    const Contact& seen = touch.Seen;
    send(touch.OwnObject, seen);
    // The same touch from the other side: own and other change places, and normal, velocity and
    // impulse turn round, so velocity along the normal keeps its value.
    send(seen.OtherObject, {seen.OwnCollider, touch.OwnBody, touch.OwnObject, seen.OtherCollider, seen.PointCount,
                            seen.Point, -seen.Normal, -seen.RelativeVelocity, -seen.Impulse});
}

}  // namespace Engine::Detail
