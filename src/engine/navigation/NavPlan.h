#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"

namespace Engine {

/// The ground plan from which a navigation mesh is made, in world space. It has one storey: where floors overlap, the
/// one added last counts. Floors join where their heights differ by no more than the surface's `StepHeight`.
class NavPlan {
public:
    /// Stands for the `DefaultArea` of the surface.
    static constexpr int SurfaceArea = -1;

    /// A convex polygon whose corners lie in one plane, which may slope.
    struct Floor {
        std::vector<Vec3> Corners;
        int Area = SurfaceArea;
    };

    /// An upright box that agents keep clear of, wherever it reaches down into their headroom.
    struct Blocker {
        Vec3 Centre;
        Vec3 Size;
        float Yaw = 0;  ///< Degrees.

        /// The blocker around a box that is given in an object's axes.
        static Blocker Around(const SceneObject& object, Vec3 centre, Vec3 size);
    };

    void AddFloor(std::vector<Vec3> corners, int area = SurfaceArea);
    /// A level rectangle at the height of `centre`, `width` along x and `depth` along z.
    void AddFloor(Vec3 centre, float width, float depth, int area = SurfaceArea);
    void AddBlocker(Vec3 centre, Vec3 size, float yaw = 0);
    /// Adds a blocker for every solid collider on these layers in an object tree.
    void AddBlockersUnder(const SceneObject& root, LayerMask layers);

    const std::vector<Floor>& Floors() const { return floors; }
    const std::vector<Blocker>& Blockers() const { return blockers; }

private:
    std::vector<Floor> floors;
    std::vector<Blocker> blockers;
};

}  // namespace Engine
