#pragma once

#include "engine/core/Component.h"
#include "engine/math/Geometry.h"
#include "engine/physics/Uncopied.h"

namespace Engine {

namespace Detail {
struct Proxy;
}  // namespace Detail

/// A shape in the physical world, on its object's layer. It belongs to the nearest body at or above its object, and is
/// scenery without one. A trigger stops nothing and reports what overlaps it; disabling either side of an overlap
/// ends it without an exit call.
class Collider : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { Change(trigger, value); }
    /// In the object's axes.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Change(center, value); }
    Ref<SurfaceMaterial> Surface() const { return surface; }
    void SetSurface(Ref<SurfaceMaterial> value) { surface = std::move(value); }

    Ref<RigidBody> Body() const;
    /// These three also answer while the collider is disabled. A point inside is its own nearest point.
    Bounds WorldBounds() const;
    Vec3 ClosestPoint(Vec3 point) const;
    Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldBounds().ClosestPoint(point); }

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMoved() override;
    void WhenReparented() override { NoteChange(); }
    void WhenLayerChanges() override { NoteChange(); }

    /// For the physics module.
    Detail::Proxy& State() const;

protected:
    /// The shape's half extents along the object's axes and the rounding around them, at a scale.
    struct Extent {
        Vec3 HalfSize;
        float Radius = 0;
    };

    virtual Extent ExtentAt(Vec3 scale) const = 0;

    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        NoteChange();
    }
    void NoteChange();

private:
    friend struct Detail::Proxy;

    Vec3 center;
    bool trigger = false;
    Ref<SurfaceMaterial> surface;
    Detail::Uncopied<Detail::Proxy> state;
};

}  // namespace Engine
