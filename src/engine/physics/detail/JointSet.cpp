/*
 * Turns joints into Bullet constraints that last for one step. FindLinks picks the joints whose
 * two bodies are in the world and groups the bodies they connect; Collect builds constraints for
 * the links that have an awake body, and CloseGaps shifts bodies whose pivots have come apart.
 * Both work from the stored links, so FindLinks must run before them and again after joints or
 * bodies are removed.
 */
#include "engine/physics/detail/JointSet.h"

namespace Engine::Detail {

namespace {

constexpr float MaxGap = 0.03f;  // Metres.
constexpr float MaxSwing = 75;   // Degrees; the constraint's angles break down at 90.
constexpr int FirstTurnAxis = 3;

/// A joint frame in the axes of Bullet's body.
btTransform FrameOn(const Body& body, const Pose& frame) {
    const Pose scaled{Vec3::Scale(frame.Position, body.Owner.Object().WorldScale()), frame.Rotation};
    return ToBullet(body.MassFrame).inverse() * ToBullet(scaled);
}

// Climbs to the body that stands for the group, which is the one that points to itself. Bodies
// must therefore be their own assembly, and not null, before FindLinks starts joining them.
Body* AssemblyOf(Body* body) {
    while (body->Assembly != body) body = body->Assembly;
    return body;
}

void LimitTurns(btGeneric6DofSpring2Constraint& constraint, const Joint& joint) {
    const Joint::Freedom freedom = joint.AllowedTurns();
    const float swing = Math::Clamp(freedom.Swing, 0, MaxSwing) * Math::DegToRad;
    // Bullet measures the other way round, and takes a lower limit above the upper for none.
    const AngleRange twist = freedom.Twist ? AngleRange{-freedom.Twist->Max, -freedom.Twist->Min} : AngleRange{1, -1};
    // A twist of -20 to 45 degrees goes in as -45 to 20.
    constraint.setAngularLowerLimit({twist.Min * Math::DegToRad, -swing, -swing});
    constraint.setAngularUpperLimit({twist.Max * Math::DegToRad, swing, swing});

    const int freeAxes = swing > 0 ? 3 : 1;
    for (int axis = 0; axis < freeAxes && joint.Friction > 0; ++axis) {
        // With no target speed set, the motor works against any turning up to its greatest force,
        // which acts as friction. Without swing the other two axes are locked and need none.
        constraint.enableMotor(FirstTurnAxis + axis, true);
        constraint.setMaxMotorForce(FirstTurnAxis + axis, joint.Friction);
    }
}

}  // namespace

void JointSet::FindLinks() {
    links.clear();
    for (const Joint* joint : joints) {
        const Ref<RigidBody> own = joint->GetComponent<RigidBody>();
        const Ref<RigidBody> connected = joint->ConnectedBody();
        if (!own || !connected || own == connected || !own->State().InWorld || !connected->State().InWorld) continue;
        const Link& link = links.emplace_back(Link{joint, &own->State(), &connected->State()});
        AssemblyOf(link.Own)->Assembly = AssemblyOf(link.Connected);
    }
    // A group may have been joined to another after its own links were read, so a second pass
    // gives all linked bodies their final representative.
    for (const Link& link : links) {
        link.Own->Assembly = link.Connected->Assembly = AssemblyOf(link.Own);
    }
}

void JointSet::Collect(std::vector<btTypedConstraint*>& active) {
    constraints.clear();
    // The solver's list gets pointers into this vector, so it must not grow beyond its storage
    // while they are handed out.
    constraints.reserve(links.size());
    for (const auto& [joint, own, connected] : links) {
        if (!own->IsAwake() && !connected->IsAwake()) continue;
        auto& constraint =
            constraints.emplace_back(connected->Native, own->Native, FrameOn(*connected, joint->ConnectedFrame()),
                                     FrameOn(*own, joint->OwnFrame()));
        LimitTurns(constraint, *joint);
        active.push_back(&constraint);
    }
}

void JointSet::CloseGaps() const {
    for (const auto& [joint, own, connected] : links) {
        if (!own->IsAwake()) continue;
        const auto pivotOn = [](const Body& body, const Pose& frame) {
            return body.Native.getWorldTransform() * FrameOn(body, frame).getOrigin();
        };
        const btVector3 gap = pivotOn(*connected, joint->ConnectedFrame()) - pivotOn(*own, joint->OwnFrame());
        // Moves only the joint's own body, and just far enough to leave the permitted gap: at 0.05
        // the factor is 0.4, so it moves 0.02 and 0.03 remains.
        if (gap.length() > MaxGap) own->Native.translate(gap * (1 - MaxGap / gap.length()));
    }
}

}  // namespace Engine::Detail
