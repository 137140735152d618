/*
 * Offers a culling group a sphere to test, and turns the group's answer into visibility and
 * distance queries. The sphere is asked for by way of the virtual BoundingSphere, so a derived
 * class can supply another one there.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vec3.h"
#include "packages/culling/CullingGroup.h"

namespace Culling {
class CullingGroup;
}  // namespace Culling

namespace Culvane::LOD {
class OptimizerManager;
}

namespace Culvane {

class IOptimizer;

/// The sphere by which a culling group sees an object.
class Optimizer : public Engine::Component, public Culling::ITarget {
public:
    // Read on enabling to find the group, and again by the manager on adding and removing, so it
    // has to stay the same while enabled.
    int m_GroupKey = 0;
    Culling::UpdateMode updateMode = Culling::UpdateMode::Dynamic;
    float _radius = 1;  ///< Metres.
    Engine::Vec3 _offset;
    Engine::Ref<Culling::CullingGroup> m_Group;  ///< Found by its key on enabling.

    Culling::Sphere Bounds();
    virtual Culling::Sphere BoundingSphere() { return Bounds(); }
    Culling::UpdateMode BoundingSphereUpdateMode() const override { return updateMode; }
    Culling::Sphere UpdateAndGetBoundingSphere() override { return BoundingSphere(); }
    Engine::Event<const Culling::CullingEvent&>& OnStateChanged() override { return onStateChanged; }
    int IndexTarget() const override { return indexTarget; }
    void SetIndexTarget(int index) override { indexTarget = index; }

    virtual bool IsVisible() const;
    virtual int GetDistance() const;  ///< The band, nearest 0; -1 outside a group.
    // Call only while m_Group is set; IsVisible checks that first.
    bool IsCameraVisible() const;
    void ManualVisible() { manualVisible = true; }
    void ManualInVisible() { manualVisible = false; }
    void OptimizerUpdate(float deltaTime);

    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void WhenQuitting() override;

private:
    Culling::Sphere SphereNow() const;

    Engine::Event<const Culling::CullingEvent&> onStateChanged;
    Culling::Sphere _bounds;
    std::vector<Engine::Ref<IOptimizer>> _optimizers;
    // The group last left, kept for WhenDestroyed because disabling has emptied m_Group.
    Engine::Ref<Culling::CullingGroup> cacheGroup;
    int indexTarget = -1;
    bool m_HasStarted = false;
    // False hides the object whatever the group says; true leaves the decision to the group.
    bool manualVisible = true;
    // Once set, disabling no longer calls the manager and destruction no longer calls the group.
    bool quitting = false;
    Engine::Ref<LOD::OptimizerManager> manager;
};

}  // namespace Culvane
