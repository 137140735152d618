#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Proxy.h"

namespace Engine::Detail {

/// Finds colliders by place. Each layer has a tree of solids and one of triggers, so that a sensor which looks for
/// people never walks through the buildings.
class ProxyIndex {
public:
    /// A proxy's layer and trigger flag must not change while it is in the index.
    void Insert(Proxy& proxy);
    void Update(Proxy& proxy);
    void Remove(Proxy& proxy);

    template <class Visit>
    void ForEachIn(const Aabb& box, LayerMask mask, Triggers triggers, Visit&& visit) const {
        Search(
            mask, triggers, [&](const Aabb& bounds) { return box.Overlaps(bounds); }, visit);
    }

    /// Visits what a box may meet along a unit direction. `visit` may shorten `length` as it goes.
    template <class Visit>
    void ForEachAlong(const Aabb& box, Vec3 direction, const float& length, LayerMask mask, Triggers triggers,
                      Visit&& visit) const {
        const auto inverse = [](float part) { return part == 0 ? Math::Largest : 1 / part; };
        const Vec3 slowness{inverse(direction.x), inverse(direction.y), inverse(direction.z)};
        const Aabb padded = box.Grown(Padding);
        const auto crosses = [&](const Aabb& bounds) {
            const Vec3 one = Vec3::Scale(bounds.Low - padded.High, slowness);
            const Vec3 other = Vec3::Scale(bounds.High - padded.Low, slowness);
            const Vec3 entry = Vec3::Min(one, other);
            const Vec3 exit = Vec3::Max(one, other);
            return std::max(std::max(entry.x, entry.y), std::max(entry.z, 0.0f)) <=
                   std::min(std::min(exit.x, exit.y), std::min(exit.z, length));
        };
        Search(mask, triggers, crosses, visit);
    }

private:
    static constexpr float Padding = 1e-3f;  ///< Metres, so that a ray along a seam finds both sides.

    struct Tree {
        btDbvt Nodes;
        int BalancedSize = 0;
    };

    /// One tree for each layer.
    struct Forest {
        std::array<Tree, Layers::Count> Trees;
        std::uint32_t UsedLayers = 0;
    };

    template <class Test, class Visit>
    void Search(LayerMask mask, Triggers triggers, const Test& test, Visit& visit) const {
        for (const Forest* forest : {&solidForest, &triggerForest}) {
            for (std::uint32_t left = mask.Bits & forest->UsedLayers; left != 0; left &= left - 1) {
                Descend(*forest->Trees[std::countr_zero(left)].Nodes.m_root, test, visit);
            }
            if (triggers == Triggers::Ignore) return;
        }
    }

    template <class Test, class Visit>
    static void Descend(const btDbvtNode& node, const Test& test, Visit& visit) {
        if (!test(Aabb{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) return;
        if (node.isinternal()) {
            Descend(*node.childs[0], test, visit);
            Descend(*node.childs[1], test, visit);
        } else if (Proxy& proxy = *static_cast<Proxy*>(node.data); test(proxy.Bounds)) {
            visit(proxy);
        }
    }

    Forest& ForestOf(const Proxy& proxy) { return proxy.Trigger ? triggerForest : solidForest; }

    Forest solidForest;
    Forest triggerForest;
};

}  // namespace Engine::Detail
