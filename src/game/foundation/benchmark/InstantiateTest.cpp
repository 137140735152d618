/*
 * Spawns random objects at random points, step by step, until InstantiateObjectsCount have been
 * made, and lowers the score for failures. Init must run first, as it works out how many objects
 * EachStep makes at a time.
 */
#include "game/foundation/benchmark/InstantiateTest.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace Game::GlobalComponent {

using namespace Engine;

void InstantiateTest::Init() {
    isInit = true;
    IsEnd = false;
    count = 0;
    timer = DetectingTime / InstantiateObjectsCount;
    // For 1000 objects in 10 s the interval is 0.01 s, so a 0.02 s step makes 2; intervals longer
    // than a step give 1.
    Counter = timer > 0 && timer < Time::StepLength() ? Time::StepLength() / timer : 1;
}

void InstantiateTest::EachStep() {
    constexpr float FailurePenalty = 10;
    if (!isInit || IsEnd) return;
    for (int left = timer <= 0 ? Math::TruncateToInt(Counter) : 0; left > 0; --left) {
        try {
            MakeObject();
        } catch (const std::exception&) {
            // A failed Instantiate leaves count unchanged, so another object must make up for it.
            Result -= FailurePenalty;
        }
    }
    timer -= Time::StepLength();
    if (count >= InstantiateObjectsCount) EndTesting();
}

void InstantiateTest::MakeObject() {
    const auto place = Random::Pick(InstantiatePoints);
    const auto made = Instantiate(Random::Pick(InstantiateObjects), place->Position(), place->Rotation());
    made->SetName(std::to_string(count++));
    ObjectsInScene.push_back(made);
    if (SizeOf(ObjectsInScene) <= MaxObjectOnScene) return;
    Destroy(ObjectsInScene.front());
    ObjectsInScene.erase(ObjectsInScene.begin());
}

void InstantiateTest::EndTesting() {
    CallEndTestingEvent(Result, this);
    Log::Info("{} {}", Object().Name(), Result);
}

}  // namespace Game::GlobalComponent
