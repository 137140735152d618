#pragma once

#include "engine/physics/CapsuleCollider.h"

namespace Engine {

/// An upright capsule that goes only where `Move` takes it, sliding along walls and climbing steps. A rigid body on
/// the same object is carried along and never simulated. The capsule holds light bodies off; a vehicle drives on into
/// it, and both get the contact.
class CharacterCapsule : public CapsuleCollider {
public:
    /// Where a move met something.
    struct Touches {
        bool Sides = false;
        bool Above = false;
        bool Below = false;
    };

    float StepOffset = 0.3f;       ///< Metres; the highest step that it walks up.
    float SlopeLimit = 50;         ///< Degrees; the steepest ground that it stands on.
    bool OverlapRecovery = true;   ///< A move first pushes the capsule out of whatever it is in.
    bool DetectCollisions = true;  ///< Whether bodies meet the capsule.

    /// Moves the object at once. Does nothing while the capsule is disabled.
    Touches Move(Vec3 motion);
    /// The last move over the frame time.
    Vec3 Velocity() const { return velocity; }
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded; }

    void WhenAwake() override;

private:
    Vec3 velocity;
    bool grounded = false;
};

}  // namespace Engine
