#pragma once

#include <memory>

#include "game/city/samples/AIMove.h"
#include "packages/culling/JobBehaviour.h"

namespace Culvane::Example {

/// One step of a wanderer. It keeps off the game's random stream, and hashes its own numbers from the seed.
struct AIMoveJob {
    std::shared_ptr<Engine::Vec3> targetOffset;
    Engine::Vec3 startPosition;
    float deltaTime = 0;
    std::uint32_t seed = 1;
    std::uint32_t slot = 0;

    void Execute(Engine::SceneObject& object);
};

/// Wanders as `AIMove` does, by means of a job.
class AIMoveJobBehaviour : public Culling::JobBehaviour<AIMoveJob> {
public:
    AIMoveJob InitialJobData() override;

    void WhenStarted() override;

private:
    static inline int seedFrame = -1;
    static inline int frameSeed = 0;

    std::shared_ptr<Engine::Vec3> targetOffset;
    Engine::Vec3 startPosition;
};

}  // namespace Culvane::Example
