#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/detail/Shapes.h"

class btCollisionShape;
struct btDbvtNode;

namespace Engine::Detail {

struct Body;

/// What the world knows of a collider: its shape in world space, and where it is filed.
struct Proxy {
    explicit Proxy(Collider& collider);
    ~Proxy();

    bool InWorld() const { return Serial != 0; }

    /// Reads the collider's pose and size. Says whether the size has changed.
    bool Place();
    /// The box, standing at `Placement`. Made on first use, and again after a change.
    btCollisionShape& BulletShape();

    /// Whether the two have nothing to do with each other: they are parts of one body, or told to ignore each other.
    bool Disregards(const Proxy& other) const;

    std::optional<SurfacePoint> Sweep(const Capsule& probe, Vec3 direction, float length) const;
    /// The least gap to any piece within `range`.
    std::optional<SurfacePoint> GapTo(const Capsule& probe, float range) const;
    bool Overlaps(const RoundedBox& probe) const;
    RayHit HitAt(const SurfacePoint& place) const;

    Collider& Owner;
    CharacterCapsule* const Character;  ///< The owner again, when it is one.
    std::uint32_t Serial = 0;           ///< Grows with each enabling of any collider; 0 while disabled.
    Body* Attached = nullptr;
    int Layer = 0;
    bool Trigger = false;
    std::vector<Ref<Collider>> Ignored;

    Pose Placement;  ///< Of the collider's centre.
    Vec3 Scale;
    RoundedBox Volume;
    Aabb Bounds;

    btDbvtNode* Leaf = nullptr;
    bool Queued = false;   ///< Waits to be placed again.
    bool Changed = false;  ///< Its settings, layer or parents are new, not only its pose.
    bool Shoving = false;  ///< Moved since the last step by something other than the simulation.

private:
    std::unique_ptr<btCollisionShape> shape;
};

}  // namespace Engine::Detail
