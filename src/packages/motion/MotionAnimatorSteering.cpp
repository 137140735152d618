// How the motion animator follows the stick while it plays a stance.

#include "packages/motion/MotionAnimator.h"

#include "packages/motion/TrajectoryGenerator.h"

namespace Motion {

using namespace Engine;

namespace {

constexpr float FastestTurn = 720;     // Degrees per second.
constexpr float SettledAngle = 3;      // Degrees; a turn on the spot ends here.
constexpr float StoppedSpeed = 0.03f;  // Metres per second.

// Between these angles off the goal heading the pace falls to nothing, so that an about-turn is tight.
constexpr float FullPaceAngle = 40;
constexpr float NoPaceAngle = 150;

// How far a gait is slowed or hurried to keep the feet planted.
constexpr float SlowestPlayback = 0.5f;
constexpr float FastestPlayback = 2;

}  // namespace

bool MotionAnimator::HasMovementInput() const {
    return generator && generator->HasMovementInput();
}

Engine::RootMotion MotionAnimator::AdvanceStance(float seconds, float yaw) {
    if (heldPose.IsPlaying()) {
        if (!IdleEnabled && !HasMovementInput()) return {};
        heldPose.Stop();
        BeginFade(FadeBetweenLoops);
    }
    PickStance();
    const Engine::RootMotion motion = Steer(seconds, yaw);

    const Vec3 ownVelocity = Quat::FromYaw(-yaw - motion.Yaw) * velocity / Object().WorldScale().y;
    stanceHead.SetPosition(ownVelocity.XZ());
    const float gaitSpeed = stanceHead.GroundSpeed();
    const float rate = gaitSpeed > StoppedSpeed ? ownVelocity.Length() / gaitSpeed : 1;
    stanceHead.Advance(seconds * Math::Clamp(rate, SlowestPlayback, FastestPlayback), passedEvents);
    return motion;
}

Engine::RootMotion MotionAnimator::Steer(float seconds, float yaw) {
    if (!generator) {
        velocity = {};
        return {};
    }
    const Vec3 goal = generator->GoalVelocity();
    const float closing = TrajectoryGenerator::Closing(generator->PositionBias, seconds);
    const float turn = TurnTowardsGoal(seconds, yaw);

    if (generator->Strafing) {
        velocity = Vec3::Lerp(velocity, goal, closing);
    } else {
        // The character goes where it faces, so its feet never slide sideways in a bend.
        const float offCourse = std::abs(Math::DeltaAngle(yaw + turn, goal.Yaw()));
        const float wantedSpeed = goal.Length() * Math::InverseLerp(NoPaceAngle, FullPaceAngle, offCourse);
        const float speed = (Quat::FromYaw(-yaw) * velocity).z;
        velocity = Quat::FromYaw(yaw + turn) * Vec3::Forward * Math::Lerp(speed, wantedSpeed, closing);
    }
    if (goal == Vec3::Zero && velocity.Length() < StoppedSpeed) velocity = {};
    return {velocity * seconds, turn};
}

float MotionAnimator::TurnTowardsGoal(float seconds, float yaw) {
    if (!generator) return 0;
    const float gap = Math::DeltaAngle(yaw, generator->GoalYaw(yaw));
    if (HasMovementInput()) {
        turningInPlace = false;
    } else {
        const bool mayTurn = turnInPlace && turnInPlace->IsEnabled();
        turningInPlace = mayTurn && std::abs(gap) > (turningInPlace ? SettledAngle : turnInPlace->Threshold);
        if (!turningInPlace) return 0;
    }
    const float limit = FastestTurn * seconds;
    return Math::Clamp(gap * TrajectoryGenerator::Closing(generator->DirectionBias, seconds), -limit, limit);
}

}  // namespace Motion
