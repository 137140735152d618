/*
 * Walks an object to random spots around its starting point, choosing a new spot on each arrival.
 * The step and the random offset are static so that the job version can use them too.
 */
#include "game/city/samples/AIMove.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace Culvane::Example {

using namespace Engine;

Vec3 AIMove::RandomOffset() {
    const Vec2 offset = Random::InUnitCircle() * Range;
    // The second coordinate of the disc becomes z, so the offset is horizontal.
    return {offset.x, 0, offset.y};
}

bool AIMove::StepTowards(SceneObject& walker, Vec3 goal, float deltaTime) {
    walker.SetPosition(Vec3::MoveTowards(walker.Position(), goal, Speed * deltaTime));
    // Exact comparison works because MoveTowards stops on the goal and does not overshoot it.
    return walker.Position() == goal;
}

void AIMove::WhenStarted() {
    startPosition = Object().Position().Flat();
    target = startPosition + RandomOffset();
}

void AIMove::EachFrame() {
    waited += Time::Delta();
    // With the default delay of 0 a step is taken every frame. A longer delay only spaces the
    // steps out: each still covers a single frame's distance, 0.1 metres at 0.02 seconds.
    if (waited < delayTime) return;
    waited = 0;
    if (StepTowards(Object(), target, Time::Delta())) target = startPosition + RandomOffset();
}

}  // namespace Culvane::Example
