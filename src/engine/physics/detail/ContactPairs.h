#pragma once

#include <btBulletCollisionCommon.h>

#include <map>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/Proxy.h"

namespace Engine::Detail {

inline bool IsAwake(const Proxy& proxy) {
    return proxy.Attached && proxy.Attached->IsAwake();
}
inline bool IsDynamic(const Proxy& proxy) {
    return proxy.Attached && proxy.Attached->IsDynamic();
}

/// Keeps the contact points between solid colliders that lie close together, and tells their objects of touches.
class ContactPairs {
public:
    static constexpr float Range = 0.02f;  ///< Metres; how near two colliders must be to have contact points.

    ContactPairs();

    /// Notes that two colliders are close in this step, and finds their points.
    void Update(Proxy& one, Proxy& other);
    /// Drops the pairs that this step did not update, except those that sleep.
    void DropParted();
    /// Drops a collider's pairs and wakes what rested on it.
    void Forget(const Proxy& proxy);

    /// Calls `visit` with the colliders of each pair that presses together.
    template <class Visit>
    void ForEachPressing(Visit visit) const {
        for (const auto& [key, pair] : pairs) {
            if (pair.Manifold && pair.Manifold->getNumContacts() > 0 && pair.Solid) {
                visit(*pair.One, *pair.Other);
            }
        }
    }
    /// Adds the points that the solver must honour, with this step's friction.
    void Collect(std::vector<btPersistentManifold*>& manifolds);
    btDispatcher& Dispatcher() { return dispatcher; }

    /// Notes who touches whom, after solving. `Send` then calls the hooks, which may change anything.
    void Record();
    void Send();

private:
    struct Pair {
        Proxy* One;
        Proxy* Other;
        btCollisionAlgorithm* Algorithm = nullptr;  ///< Owns the manifold when there is one.
        btPersistentManifold* Manifold = nullptr;
        bool Solid = true;  ///< False when the touch is only reported.
        bool Fresh = false;
        bool Touching = false;
    };

    /// Two bodies, or a body and a piece of scenery, that touch; as the first sees it.
    struct Touch {
        std::pair<int, int> Key;
        Contact Seen;
        Ref<RigidBody> OwnBody;
        Ref<SceneObject> OwnObject;
        bool Resting = false;
    };

    using PairMap = std::map<std::pair<std::uint32_t, std::uint32_t>, Pair>;

    btRigidBody& NativeOf(const Proxy& proxy) { return proxy.Attached ? proxy.Attached->Native : scenery; }
    void FindRoundPoints(Pair& pair);
    void FindSharpPoints(Pair& pair);
    PairMap::iterator Drop(PairMap::iterator place);
    Touch Describe(const Pair& pair);
    static void Tell(const Touch& touch, Hook hook, void (Component::*call)(const Contact&));

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btEmptyShape noShape;
    btRigidBody scenery{0, nullptr, &noShape};
    btManifoldArray foundManifolds;
    PairMap pairs;
    std::vector<Touch> touches;
    std::vector<Touch> previousTouches;
};

}  // namespace Engine::Detail
