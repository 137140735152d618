#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <array>
#include <vector>

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/ContactPairs.h"
#include "engine/physics/detail/JointSet.h"
#include "engine/physics/detail/ProxyIndex.h"
#include "engine/physics/detail/TriggerPairs.h"
#include "engine/physics/detail/WheelSolver.h"

namespace Engine::Detail {

/// The physical world, put together from Bullet's trees, contact manifolds and solver. It works collider by collider,
/// where Bullet's own world works body by body, so each collider has its own layer and material, follows its own
/// object, and costs nothing while it stands still.
class World {
public:
    /// Joins the frame on first use.
    static World& Get();
    /// The world, up to date with every object.
    static World& Synced();

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    void Add(Body& body);
    void Remove(Body& body);
    /// These only take a note for the next `Sync`.
    void NoteMove(Proxy& proxy);
    void NoteMove(Body& body);
    void NoteReparenting() { orderStale = true; }

    void Sync();
    /// With `within`, only the bodies at or under it move.
    void Step(float seconds, const SceneObject* within = nullptr);

    /// The first solid or trigger that `accept` agrees to, on the way of a probe along a unit direction.
    template <class Accept>
    std::pair<const Proxy*, SurfacePoint> FirstAlong(const Capsule& probe, Vec3 direction, float length, LayerMask mask,
                                                     Triggers triggers, Accept accept) const {
        std::pair<const Proxy*, SurfacePoint> first{};
        Index.ForEachAlong(probe.Bounds(), direction, length, mask, triggers, [&](const Proxy& proxy) {
            const auto hit = proxy.Sweep(probe, direction, length);
            if (!hit || (first.first && hit->Distance >= first.second.Distance) || !accept(proxy, *hit)) return;
            first = {&proxy, *hit};
            length = std::max(0.0f, hit->Distance);
        });
        return first;
    }

    ProxyIndex Index;
    ContactPairs Contacts;
    JointSet Joints;
    std::array<LayerMask, Layers::Count> LayersMeeting;
    bool StepsAutomatically = true;
    bool AutoSyncSwitch = true;

private:
    World();

    void File(Proxy& proxy);
    void Unfile(Proxy& proxy);
    void Follow(Proxy& proxy);
    void NoteShove(Proxy& proxy);

    void PrepareBodies(float seconds);
    void FindContacts();
    void FindContactsOf(Proxy& proxy);
    void SpreadWaking();
    void Solve(float seconds);
    float FreeShareOfMove(const Body& body, float seconds) const;
    void MoveBodies(float seconds);
    void PutToSleep(float seconds);

    TriggerPairs triggerPairs;
    WheelSolver wheelSolver;
    btSequentialImpulseConstraintSolver solver;
    std::vector<Body*> bodies;  ///< Parents before their children.
    std::vector<Body*> queuedBodies;
    std::vector<Proxy*> queuedProxies;
    std::vector<Proxy*> shoving;
    std::uint32_t lastSerial = 0;
    bool orderStale = false;
    bool stepping = false;

    // Kept between steps only for their memory.
    std::vector<btCollisionObject*> solverBodies;
    std::vector<btPersistentManifold*> solverManifolds;
    std::vector<btTypedConstraint*> solverJoints;
};

}  // namespace Engine::Detail
