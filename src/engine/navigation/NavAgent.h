#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/Navigation.h"

namespace Engine {

/// Finds its way over the navigation mesh. It walks its object along that way, unless `MovesObject` is off or `Speed`
/// is 0; either way its answers hold for wherever the object is now. Disabling it drops its path.
class NavAgent : public Component {
public:
    /// What lies some way along the path.
    struct PathSample {
        NavHit Hit;
        bool EndedEarly = false;  ///< The path is shorter than the distance asked for.
    };

    int AgentType = 0;
    int AreaMask = AllNavAreas;
    float Speed = 3.5f;          ///< Metres per second.
    float TurnSpeed = 360;       ///< Degrees per second; 0 leaves the object's rotation alone.
    float StoppingDistance = 0;  ///< Metres before the end of the path.
    bool MovesObject = true;

    NavFilter Filter() const;
    /// Makes a metre in that area count as `cost` metres on the agent's paths.
    void SetAreaCost(int area, float cost) { costs.SetAreaCost(area, cost); }
    /// Whether the agent is enabled and has a mesh close by.
    bool IsOnMesh() const;

    /// Plans at once, and cheaply enough to be called every frame. Returns whether a path was found.
    bool SetDestination(Vec3 point);
    /// The end of the path, or the agent's own position without one.
    Vec3 Destination() const;
    /// Plans from the agent's position without taking the path.
    bool CalculatePath(Vec3 point, NavPath& result) const;
    /// Takes a path and resumes after a stop.
    void SetPath(const NavPath& newPath);
    void ResetPath();
    bool HasPath() const { return !path.Corners.empty(); }
    /// Always false, since planning never takes longer than the call that asks for it.
    bool IsPathPending() const { return false; }

    /// A stopped agent keeps its path.
    void SetStopped(bool value) { stopped = value; }

    /// The next corner, or the agent's own position without a path.
    Vec3 SteeringTarget();
    /// `Speed` towards the next corner; zero when stopped or arrived.
    Vec3 DesiredVelocity();
    /// Metres along the path; 0 without one.
    float RemainingDistance();
    PathSample SampleAlongPath(float distance);

    void WhenDisabled() override;
    void EachFrame() override;

private:
    void Adopt(Vec3 newGoal);
    void CatchUp();
    void Walk(float distance);

    NavFilter costs;  ///< Only its area costs are used.
    NavPath path;
    size_t nextCorner = 0;
    Vec3 goal;       ///< As asked for; the path may end short of it.
    Vec3 plannedAt;  ///< Where the agent stood when it last planned.
    Vec3 checkedAt;  ///< Where it stood when it last made sure of its next corner.
    unsigned meshRevision = 0;
    bool stopped = false;
};

}  // namespace Engine
