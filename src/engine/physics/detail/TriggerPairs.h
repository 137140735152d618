#pragma once

#include <vector>

#include "engine/physics/detail/Proxy.h"

namespace Engine::Detail {

class World;

/// Finds what overlaps each trigger, and tells the objects on both sides.
class TriggerPairs {
public:
    void Add(Proxy& trigger) { triggers.push_back(&trigger); }
    void Remove(Proxy& trigger) { std::erase(triggers, &trigger); }

    void Record(const World& world);
    /// The hooks may change anything.
    void Send();

private:
    struct Overlap {
        std::pair<std::uint32_t, std::uint32_t> Key;  ///< The serials, so a collider enabled anew enters anew.
        Ref<Collider> One;
        Ref<Collider> Other;

        bool BothRemain() const;
    };

    static void Tell(const Overlap& overlap, Hook hook, void (Component::*call)(Ref<Collider>));

    std::vector<Proxy*> triggers;
    std::vector<Overlap> overlaps;
    std::vector<Overlap> previousOverlaps;
};

}  // namespace Engine::Detail
