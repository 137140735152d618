#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quat.h"
#include "engine/physics/RayHit.h"

namespace Engine {

/// Whether a query reports triggers.
enum class Triggers { Hit, Ignore };

/// The physical world as a whole: its settings and the questions that can be put to it. It always sees the present
/// pose of every object.
///
///     if (const auto hit = Physics::Raycast({eye, forward}, 50, shootable)) Damage(hit->Object);
class Physics {
public:
    /// What casts look at when no mask is given.
    static constexpr LayerMask CastLayers = ~LayerMask::Of({Layers::IgnoreRaycast});

    static constexpr Vec3 Gravity() { return {0, -9.81f, 0}; }

    /// Which layers meet, for contacts and triggers alike. At first all do. A pair works both ways.
    static void SetLayersMeet(int one, int other, bool meet);
    /// Makes `layer` meet exactly the layers of the mask.
    static void SetLayerMeetsOnly(int layer, LayerMask others);
    static LayerMask LayersMeeting(int layer);
    /// Lasts until it is taken back, also through disabling. Empty references are harmless.
    static void IgnoreCollision(Ref<Collider> one, Ref<Collider> other, bool ignore = true);

    /// While this is off the step hooks still run, but the world moves only through `Step`.
    static bool StepsAutomatically();
    static void SetStepsAutomatically(bool value);
    /// Simulates now, whatever the time scale. Sends contacts and triggers, but calls no step hooks.
    static void Step(float seconds);
    /// The same for the bodies at or under `within` alone. The rest of the world stands still, keeps its speeds and
    /// forces for later, and only gets in the way.
    static void Step(float seconds, const SceneObject& within);
    /// Brings the world up to date with moved objects. Every step and query does so itself, whatever the switch says.
    static void SyncTransforms();
    static void SetAutoSyncTransforms(bool value);

    // Casts never report a collider in which they start, and a zero direction hits nothing. Lists are nearest first.
    // The forms that take a buffer fill it with as many as fit and return that number.
    static std::optional<RayHit> Raycast(const Ray& ray, float length = Math::Infinity, LayerMask mask = CastLayers,
                                         Triggers triggers = Triggers::Hit);
    static std::vector<RayHit> RaycastAll(const Ray& ray, float length = Math::Infinity, LayerMask mask = CastLayers,
                                          Triggers triggers = Triggers::Hit);
    static int RaycastInto(std::span<RayHit> hits, const Ray& ray, float length = Math::Infinity,
                           LayerMask mask = CastLayers, Triggers triggers = Triggers::Hit);
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = CastLayers,
                                          Triggers triggers = Triggers::Hit);
    static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float length = Math::Infinity,
                                            LayerMask mask = CastLayers, Triggers triggers = Triggers::Hit);
    static std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float length = Math::Infinity,
                                             LayerMask mask = CastLayers, Triggers triggers = Triggers::Hit);
    static int SphereCastInto(std::span<RayHit> hits, const Ray& ray, float radius, float length = Math::Infinity,
                              LayerMask mask = CastLayers, Triggers triggers = Triggers::Hit);

    // Overlaps list colliders in the order in which they were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask = LayerMask::All(),
                                                    Triggers triggers = Triggers::Hit);
    static std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation = {},
                                                 LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);
    /// `one` and `other` are the centres of the capsule's round ends.
    static std::vector<Ref<Collider>> OverlapCapsule(Vec3 one, Vec3 other, float radius,
                                                     LayerMask mask = LayerMask::All(),
                                                     Triggers triggers = Triggers::Hit);
    static bool AnyInSphere(Vec3 centre, float radius, LayerMask mask = LayerMask::All(),
                            Triggers triggers = Triggers::Hit);
    static bool AnyInBox(Vec3 centre, Vec3 halfSize, Quat rotation = {}, LayerMask mask = LayerMask::All(),
                         Triggers triggers = Triggers::Hit);

    /// Calls `WhenPressed` on the object of the first collider along a pointer's ray.
    static void Press(const Ray& ray, LayerMask mask = CastLayers);
};

}  // namespace Engine
