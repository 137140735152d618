#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Culling {

struct Sphere {
    Engine::Vec3 Center;
    float Radius = 0;
};

enum class UpdateMode {
    Dynamic,  ///< The sphere is read again every frame.
    Static,   ///< The sphere is read once, when the group starts to watch it.
};

/// How a target stands to the camera.
struct CullingEvent {
    bool IsVisible = false;
    int Band = 0;

    bool operator==(const CullingEvent&) const = default;
};

/// A component that a culling group can watch.
class ITarget {
public:
    virtual ~ITarget() = default;

    virtual UpdateMode BoundingSphereUpdateMode() const = 0;
    virtual Sphere UpdateAndGetBoundingSphere() = 0;
    /// Raised when the visibility or the band changes, and once for a new target.
    virtual Engine::Event<const CullingEvent&>& OnStateChanged() = 0;
    /// Its place in its group, which the group writes; -1 outside one.
    virtual int IndexTarget() const = 0;
    virtual void SetIndexTarget(int index) = 0;
};

/// Tells many spheres whether a camera sees them and how far away they are. It looks once a frame, after the cameras
/// have moved. Listeners may add, remove and switch any target.
class CullingGroup : public Engine::Component {
public:
    static constexpr int HookOrder = Engine::Order::EngineParts;

    int Key = 0;
    Engine::Ref<Engine::Camera> Camera;               ///< Empty is the main camera. With no camera on, nothing changes.
    Engine::Ref<Engine::SceneObject> ReferencePoint;  ///< Empty is the camera.
    /// Metres from the reference point to a sphere's surface at which each band ends, ascending. Beyond the last one
    /// a target is not visible. Without any, all is band 0.
    std::vector<float> Distances;

    /// The enabled group with that key, or empty.
    static Engine::Ref<CullingGroup> Find(int key);

    /// The target is watched from the next `UpdateTargets` on.
    void Add(Engine::Ref<ITarget> target);
    /// The target hears nothing more; its place is freed by the next `UpdateTargets`.
    void Remove(Engine::Ref<ITarget> target);
    void RemoveAtOnce(Engine::Ref<ITarget> target);
    void UpdateTargets();

    /// A target that has not been looked at yet counts as visible, in band 0.
    bool IsVisible(const ITarget& target) const { return StateOf(target).IsVisible; }
    int Band(const ITarget& target) const { return StateOf(target).Band; }

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct Entry {
        Engine::Ref<Engine::Referent> Owner;
        ITarget* Target = nullptr;  ///< Valid while the owner exists.
        bool Moves = false;
        Sphere Bounds = {};
        std::optional<CullingEvent> State = {};
    };

    static void LookWithAll();
    /// -1 for a target that is not watched.
    int PlaceOf(const ITarget& target) const;
    CullingEvent StateOf(const ITarget& target) const;
    void DropRemoved();
    void Look();

    std::vector<Entry> entries;
    std::vector<Engine::Ref<ITarget>> waiting;
};

}  // namespace Culling
