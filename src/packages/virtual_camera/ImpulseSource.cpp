/*
 * Keeps one list of impulses for all sources; each fades with real time, and their sum is the
 * shake.
 */
#include "packages/virtual_camera/ImpulseSource.h"

#include "engine/core/Time.h"

namespace VirtualCameras {

using namespace Engine;

namespace {

struct Impulse {
    Vec3 Velocity;
    double Start;
    float Duration;
    float Swings;

    // A zero duration counts as finished, which also avoids the division.
    float Progress() const { return Duration > 0 ? static_cast<float>(Time::RealNow() - Start) / Duration : 1; }
};

std::vector<Impulse>& RunningImpulses() {
    static std::vector<Impulse> impulses;
    // Finished impulses are dropped whenever the list is asked for.
    std::erase_if(impulses, [](const Impulse& impulse) { return impulse.Progress() >= 1; });
    return impulses;
}

}  // namespace

void ImpulseSource::Fire(Vec3 velocity) const {
    // Copies the settings, so later changes to the source leave this impulse alone.
    RunningImpulses().push_back({velocity, Time::RealNow(), Duration, Swings});
}

Vec3 ImpulseSource::CurrentShake() {
    Vec3 shake;
    for (const Impulse& impulse : RunningImpulses()) {
        const float t = impulse.Progress();
        // With one swing, a quarter of the way through gives 1 * 0.5625 of the velocity, reversed.
        shake -= impulse.Velocity * (std::sin(t * impulse.Swings * 2 * Math::Pi) * Math::Square(1 - t));
    }
    return shake;
}

}  // namespace VirtualCameras
