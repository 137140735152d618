#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <vector>

#include "engine/physics/Joint.h"
#include "engine/physics/detail/Body.h"

namespace Engine::Detail {

/// The enabled joints. Bullet's constraints keep nothing from one step to the next, so they are made afresh in each,
/// and follow every change of limits, axis and centre of mass by themselves.
class JointSet {
public:
    /// A joint whose bodies are both in the world.
    struct Link {
        const Joint* Owner;
        Body* Own;
        Body* Connected;
    };

    void Add(Joint& joint) { joints.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(joints, &joint); }

    /// Finds this step's links, and marks the bodies that they tie together.
    void FindLinks();
    const std::vector<Link>& Links() const { return links; }
    void Collect(std::vector<btTypedConstraint*>& active);
    /// Pulls back the bodies that a violent step has torn from their pivots.
    void CloseGaps() const;

private:
    std::vector<Joint*> joints;
    std::vector<Link> links;
    std::vector<btGeneric6DofSpring2Constraint> constraints;
};

}  // namespace Engine::Detail
