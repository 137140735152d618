/*
 * Splits wandering into a behaviour that prepares the data and a job that moves the object. Both
 * hold the same target offset through a shared pointer, so a target chosen by one job is seen by
 * the next. Random numbers in the job come from a seed drawn once per frame and the instance's own
 * id.
 */
#include "game/city/samples/AIMoveJobBehaviour.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace Culvane::Example {

using namespace Engine;

namespace {

constexpr int SeedCount = 999;

/// Advances an xorshift state and gives a number from 0 to 1.
float NextHashed(std::uint32_t& state) {
    // A state of 0 would stay 0 through all three shifts.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    constexpr std::uint32_t Mask = 0xFFFF;
    // Keeps the low 16 bits and divides by 65535, so both 0 and 1 can occur.
    return static_cast<float>(state & Mask) / Mask;
}

}  // namespace

void AIMoveJob::Execute(SceneObject& object) {
    if (!AIMove::StepTowards(object, startPosition + *targetOffset, deltaTime)) return;
    // Wanderers share the seed within a frame; adding the slot gives each its own sequence.
    std::uint32_t state = seed + slot;
    // The first number picks the direction and the second the distance, up to AIMove::Range.
    const Quat heading = Quat::FromYaw(NextHashed(state) * 360);
    *targetOffset = heading * Vec3::Forward * (NextHashed(state) * AIMove::Range);
}

void AIMoveJobBehaviour::WhenStarted() {
    SyncsEveryFrame = true;
    startPosition = Object().Position().Flat();
    targetOffset = std::make_shared<Vec3>(AIMove::RandomOffset());
}

AIMoveJob AIMoveJobBehaviour::InitialJobData() {
    // The exchange stores the current frame and returns the previous one, so only the first
    // wanderer in a frame draws from the game's random stream. The others reuse that seed.
    if (std::exchange(seedFrame, Time::FrameCount()) != Time::FrameCount()) frameSeed = Random::Range(0, SeedCount);
    // Adding 1 keeps the seed above zero even when the draw gives 0.
    return {targetOffset, startPosition, Time::Delta(), static_cast<std::uint32_t>(frameSeed + 1),
            static_cast<std::uint32_t>(InstanceId())};
}

}  // namespace Culvane::Example
