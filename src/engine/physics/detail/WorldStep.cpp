#include "engine/core/Log.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/detail/World.h"

namespace Engine::Detail {

namespace {

constexpr int ContactIterations = 10;
constexpr int JointIterations = 24;
constexpr float DepenetrationRate = 0.5f;  // The share of an overlap that one step undoes, without adding speed.
constexpr float AllowedOverlap = 0.002f;   // Metres, so that resting contacts last.
constexpr float SleepDelay = 0.6f;         // Seconds of stillness.
constexpr float SweptShareOfCore = 0.6f;   // The swept ball is smaller than the collider, which so makes contact.

/// A seated driver is no obstacle to his own car.
bool RidesOn(const Proxy& rider, const Proxy& carrier) {
    return rider.Attached && !IsDynamic(rider) && carrier.Attached &&
           rider.Attached->Owner.Object().IsUnder(carrier.Attached->Owner.Object());
}

bool Collide(const Proxy& one, const Proxy& other) {
    const auto isGhost = [](const Proxy& proxy) { return proxy.Character && !proxy.Character->DetectCollisions; };
    const bool joined = one.Attached && other.Attached && one.Attached->Assembly == other.Attached->Assembly;
    return !joined && !one.Disregards(other) && !isGhost(one) && !isGhost(other) && !RidesOn(one, other) &&
           !RidesOn(other, one);
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

}  // namespace

void World::Step(float seconds, const SceneObject* within) {
    if (stepping) {
        Log::Error("Physics cannot be stepped from a contact or trigger hook");
        return;
    }
    if (!(seconds > 0)) return;
    stepping = true;

    Sync();
    if (within) {
        for (Body* body : bodies) body->Held = !body->Owner.Object().IsUnder(*within);
    }
    PrepareBodies(seconds);
    Joints.FindLinks();
    FindContacts();
    SpreadWaking();
    Solve(seconds);
    Contacts.Record();
    MoveBodies(seconds);
    PutToSleep(seconds);
    Sync();
    triggerPairs.Record(*this);

    for (Body* body : bodies) body->Held = false;

    triggerPairs.Send();
    Contacts.Send();
    stepping = false;
}

void World::PrepareBodies(float seconds) {
    if (std::exchange(orderStale, false)) {
        for (Body* body : bodies) body->Depth = DepthOf(body->Owner.Object());
        std::ranges::stable_sort(bodies, {}, &Body::Depth);
    }
    for (Body* body : bodies) {
        body->Assembly = body;
        body->Weigh();
        // One that is held keeps what was added for it until it moves again.
        if (body->Held) continue;
        if (WheelSolver::IsDriven(*body)) body->Wake();
        body->Accelerate(seconds);
    }
    for (Body* body : bodies) {
        if (body->IsAwake() && !body->Wheels.empty()) {
            wheelSolver.Solve(*body, seconds);
            body->LimitMotion();
        }
        body->ApproachVelocity = FromBullet(body->Native.getLinearVelocity());
    }
}

void World::FindContacts() {
    for (const Body* body : bodies) {
        if (!body->IsAwake()) continue;
        for (Proxy* proxy : body->Proxies) {
            if (!proxy->Trigger) FindContactsOf(*proxy);
        }
    }
    for (Proxy* proxy : shoving) {
        if (!proxy->Trigger) FindContactsOf(*proxy);
    }
    Contacts.DropParted();

    // What is moved by hand wakes what it touches.
    Contacts.ForEachPressing([](const Proxy& one, const Proxy& other) {
        if (one.Shoving && IsDynamic(other)) other.Attached->Wake();
        if (other.Shoving && IsDynamic(one)) one.Attached->Wake();
    });
    for (Proxy* proxy : shoving) proxy->Shoving = false;
    shoving.clear();
}

void World::FindContactsOf(Proxy& proxy) {
    const Aabb reach = proxy.Bounds.Grown(ContactPairs::Range);
    Index.ForEachIn(reach, LayersMeeting[proxy.Layer], Triggers::Ignore, [&](Proxy& other) {
        if ((IsDynamic(proxy) || IsDynamic(other)) && Collide(proxy, other)) Contacts.Update(proxy, other);
    });
}

/// Bodies that press on each other or are joined share their time at rest, so they wake and sleep together.
void World::SpreadWaking() {
    bool spreading = true;
    const auto share = [&](Body* one, Body* other) {
        if (!one || !other || !one->IsDynamic() || !other->IsDynamic() || (one->Asleep && other->Asleep)) return;
        if (one->Asleep == other->Asleep && one->StillTime == other->StillTime) return;
        const auto timeOf = [](const Body* body) { return body->Asleep ? Math::Infinity : body->StillTime; };
        one->StillTime = other->StillTime = std::min(timeOf(one), timeOf(other));
        one->Asleep = other->Asleep = false;
        spreading = true;
    };
    while (std::exchange(spreading, false)) {
        Contacts.ForEachPressing([&](const Proxy& one, const Proxy& other) { share(one.Attached, other.Attached); });
        for (const JointSet::Link& link : Joints.Links()) share(link.Own, link.Connected);
    }
}

void World::Solve(float seconds) {
    solverBodies.clear();
    solverManifolds.clear();
    solverJoints.clear();
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->Native.setWorldArrayIndex(static_cast<int>(i));  // The solver files kinematic bodies under it.
        if (bodies[i]->IsAwake()) solverBodies.push_back(&bodies[i]->Native);
    }
    Contacts.Collect(solverManifolds);
    Joints.Collect(solverJoints);
    if (solverManifolds.empty() && solverJoints.empty()) return;

    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = solverJoints.empty() ? ContactIterations : JointIterations;
    settings.m_erp2 = DepenetrationRate;
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_linearSlop = AllowedOverlap;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    solver.solveGroup(solverBodies.data(), static_cast<int>(solverBodies.size()), solverManifolds.data(),
                      static_cast<int>(solverManifolds.size()), solverJoints.data(),
                      static_cast<int>(solverJoints.size()), settings, nullptr, &Contacts.Dispatcher());
}

/// A body that would jump further than its own thickness stops just inside the first thing in its way. It keeps its
/// speed, so the next step finds an ordinary contact.
float World::FreeShareOfMove(const Body& body, float seconds) const {
    const Vec3 move = FromBullet(body.Native.getLinearVelocity()) * seconds;
    const float length = move.Length();
    if (!body.Core || length <= body.CoreRadius) return 1;

    const Capsule ball = Capsule::Sphere(body.Core->Volume.Centre, body.CoreRadius * SweptShareOfCore);
    const auto [blocker, place] = FirstAlong(ball, move / length, length, LayersMeeting[body.Core->Layer],
                                             Triggers::Ignore, [&](const Proxy& other, const SurfacePoint& hit) {
                                                 const bool givesWay = !body.IsLight() && other.Attached &&
                                                                       (other.Attached->IsLight() || other.Character);
                                                 return hit.Distance > 0 && !givesWay && Collide(*body.Core, other);
                                             });
    return blocker ? place.Distance / length : 1;
}

void World::MoveBodies(float seconds) {
    for (Body* body : bodies) {
        if (!body->IsAwake()) continue;
        body->LimitMotion();
        body->Advance(seconds, FreeShareOfMove(*body, seconds));
    }
    Joints.CloseGaps();
    for (Body* body : bodies) {
        // A sleeper is queued when its parent has just moved, and must not be dragged along.
        if (body->IsAwake() || (body->IsDynamic() && body->Queued)) body->WritePose();
    }
}

void World::PutToSleep(float seconds) {
    for (Body* body : bodies) {
        if (!body->IsAwake()) continue;
        body->CountStillness(seconds);
        if (body->StillTime < SleepDelay) continue;
        body->Asleep = true;
        body->Stop();
    }
}

}  // namespace Engine::Detail
